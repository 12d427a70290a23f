/*
 * Exposes the settings shared by the speaker boxes to reflection. It has no behaviour of its own:
 * DialogueGroup reads the markers, colour and presets as it animates, and goes through the two
 * references to schedule a timeline or change the picture.
 */
#include "game/Scripts/Module.Dialogue/Component/DialogueGroupConfig.h"

#include "game/Scripts/Module.Dialogue/Component/DialogueCGHandler.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::Component {

ENGINE_REGISTER(DialogueGroupConfig);

void DialogueGroupConfig::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("initPos", initPos);
    r.Field("idlePos", idlePos);
    r.Field("backPos", backPos);
    r.Field("backColor", backColor);
    r.Field("showHideTConfig", showHideTConfig);
    r.Field("backFrontTConfig", backFrontTConfig);
    r.Field("dialogue", dialogue);
    r.Field("cgHandler", cgHandler);
    r.Field("charsToSkip", charsToSkip);
}

} // namespace Tovrin::Module::Dialogue::Component
