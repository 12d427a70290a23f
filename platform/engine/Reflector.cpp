/*
 * Drives an object's own Reflect function for four jobs: writing its fields as JSON, reading them
 * back strictly, calling a method by name and finding which object declares one. A Reflector in
 * the right mode goes into Reflect, and the declarations there do the work.
 */
#include "platform/engine/Reflector.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Engine {

// Keeps only a view of the name and pointers to target, args and context, so all of these must
// outlive the Reflector.
Reflector Reflector::Invoking(Object& target, std::string_view method, const Json& args, SerialContext& ctx,
                              bool checkOnly, bool eventArgs) {
    Reflector r(Mode::Invoke, nullptr, nullptr, ctx);
    r.target_ = &target;
    r.method_ = method;
    r.args_ = &args;
    r.checkOnly_ = checkOnly;
    r.eventArgs_ = eventArgs;
    return r;
}

Reflector Reflector::Probing(Object& target, std::string_view method, SerialContext& ctx) {
    Reflector r(Mode::Invoke, nullptr, nullptr, ctx);
    r.target_ = &target;
    r.method_ = method;
    return r;
}

// A match sets found_ even when there are no args, as in a probe; the false returned then stops
// Method before the call. Once found, later declarations of the same name are skipped.
bool Reflector::WantsMethod(std::string_view name) {
    if (mode_ != Mode::Invoke || found_ || name != method_)
        return false;
    found_ = true;
    return args_ != nullptr;
}

void Reflector::RejectUnknown(const std::vector<std::string_view>& allowed) const {
    if (mode_ != Mode::Read || !in_->is_object())
        return;
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        const std::string& key = it.key();
        if (std::find(consumed_.begin(), consumed_.end(), key) != consumed_.end())
            continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            continue;
        // No pop is needed after this push, because Fail throws.
        ctx_->fieldPath.push_back(key);
        ctx_->Fail("unknown field");
    }
}

Json ToJson(const Object& object) {
    SerialContext ctx;
    Json out = Json::object();
    out["$type"] = TypeRegistry::NameOf(object);
    Reflector writer = Reflector::Writing(out, ctx);
    const_cast<Object&>(object).Reflect(writer);
    return out;
}

void FromJson(Object& object, const Json& json, const std::string& file) {
    SerialContext ctx;
    ctx.file = file;
    if (!json.is_object())
        detail::WrongKind(json, "an object", ctx);
    Reflector reader = Reflector::Reading(json, ctx);
    object.Reflect(reader);
    // Runs after the fields were read, since Field fills consumed_; on a throw here the object
    // already holds the new values.
    reader.RejectUnknown({"$type", "$name"});
}

bool InvokeMethod(Object& target, std::string_view method, const Json& args, bool eventArgs,
                  std::vector<Object*>* pointers) {
    SerialContext ctx;
    ctx.objectPath = target.Name();
    ctx.pointers = pointers;
    Reflector r = Reflector::Invoking(target, method, args, ctx, false, eventArgs);
    target.Reflect(r);
    return r.MethodFound();
}

Object* FindMethodHolder(Object& target, std::string_view method) {
    SerialContext ctx;
    auto declares = [&](Object& o) {
        Reflector probe = Reflector::Probing(o, method, ctx);
        o.Reflect(probe);
        return probe.MethodFound();
    };
    // The target itself wins over its components, which are then tried in order.
    if (declares(target))
        return &target;
    if (auto* go = dynamic_cast<GameObject*>(&target))
        for (auto& c : go->Components())
            if (declares(*c))
                return c.get();
    return nullptr;
}

} // namespace Engine
