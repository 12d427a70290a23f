/*
 * Exposes the zoom setting to scene data; the class has no behaviour of its own.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/DialogueZoomPivot.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(DialogueZoomPivot);

void DialogueZoomPivot::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    // The data key starts with a capital, unlike the member it fills.
    r.Field("ZoomAmount", zoomAmount);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
