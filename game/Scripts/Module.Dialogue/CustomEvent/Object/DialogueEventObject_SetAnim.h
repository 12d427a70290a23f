#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Skeletal {
class AnimationState;
class SkeletonComponent;
class SkeletonGraphic;
} // namespace Skeletal

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

/// Starts a skeletal animation on its object's figure (world or interface) when a dialogue event with its
/// key arrives.
class DialogueEventObject_SetAnim : public Engine::Behaviour {
public:
    void Play(const std::string& animKey, float delay);

    void Reflect(Engine::Reflector& r) override;

    std::string key;
    int trackId = 0;
    bool loop = false;
    std::string animRef;

protected:
    void Awake() override;

private:
    Skeletal::AnimationState* State() const;

    Engine::Ref<Skeletal::SkeletonComponent> _animator;
    Engine::Ref<Skeletal::SkeletonGraphic> _graphic;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
