#pragma once

#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"

namespace Engine {

/// A listener set in content: a method of a target object, with literal arguments or, without "args", the
/// event's own arguments.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Json args = Json::array();
    bool hasArgs = false;
    /// Objects among the literal arguments, which `args` name as {"$ptr": index}.
    std::vector<Ref<Object>> objects;
};

/// The persistent half of Engine::Event, shared by every argument list so that content can load it.
class EventBase {
public:
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    void ClearPersistentCalls() { persistent_.clear(); }
    int PersistentCount() const { return static_cast<int>(persistent_.size()); }

protected:
    /// Calls each persistent listener whose target lives; `eventArgs` go to those without literal args.
    /// A listener's exception is logged and the others still run.
    void InvokePersistent(const Json& eventArgs, std::vector<Object*>* pointers = nullptr) const;
    bool NeedsEventArgs() const;

private:
    std::vector<PersistentCall> persistent_;
};

} // namespace Engine
