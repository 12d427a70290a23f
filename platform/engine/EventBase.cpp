/*
 * Runs the listeners set in content, each by method name on its target, and tells whether one
 * needs the event's own arguments.
 */
#include "platform/engine/EventBase.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"

namespace Engine {

void EventBase::InvokePersistent(const Json& eventArgs, std::vector<Object*>* pointers) const {
    // Copied: a listener may change this list.
    auto calls = persistent_;
    for (const auto& call : calls) {
        Object* target = call.target.Get();
        if (!target)
            continue;
        std::vector<Object*> literal;
        // A null is pushed too, so that each position still matches its {"$ptr": index} in the
        // arguments.
        for (const auto& o : call.objects)
            literal.push_back(o.Get());
        try {
            if (!InvokeMethod(*target, call.method, call.hasArgs ? call.args : eventArgs, !call.hasArgs,
                              call.hasArgs ? &literal : pointers))
                Log::Error("callback: \"" + call.method + "\" not found on " + target->Name());
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Lets Invoke skip packing its arguments when each listener has literals of its own.
bool EventBase::NeedsEventArgs() const {
    for (const auto& call : persistent_)
        if (!call.hasArgs)
            return true;
    return false;
}

} // namespace Engine
