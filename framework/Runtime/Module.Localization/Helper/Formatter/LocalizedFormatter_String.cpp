/*
 * Registers a component whose "args" texts, filled through reflection, reach a label by way of the
 * formatter interface; an empty list still counts as arguments.
 */
#include "framework/Runtime/Module.Localization/Helper/Formatter/LocalizedFormatter_String.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Localization::Helper::Formatter {

ENGINE_REGISTER(LocalizedFormatter_String);

void LocalizedFormatter_String::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("args", args);
}

} // namespace Brasko::Module::Localization::Helper::Formatter
