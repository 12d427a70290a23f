#pragma once

#include "platform/engine/Behaviour.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// Where the camera goes, and how close, before a level's end dialogue. Content names its object
/// "DialogueZoomPivot" (the editor did that on every edit; here the scene generator does).
class DialogueZoomPivot : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "DialogueZoomPivot";

    float zoomAmount = 3.0f;

    /// The camera's orthographic size while the end dialogue plays.
    float ZoomAmount() const { return zoomAmount; }

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
