#pragma once

#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase_Typewriter.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/skeletal/TrackEntry.h"
#include "platform/ui/RectTransform.h"

namespace Skeletal {
class AnimationState;
class SkeletonGraphic;
} // namespace Skeletal

namespace Tovrin::Module::Cartoon::Component {

/// A comic cut-scene: a copy of the cut-scene's skeletal panels, whose camera and panel animations each
/// cut sets, with a narration line and sounds keyed by the skeleton's named events.
class CartoonModule_CutAnim : public CartoonModuleBase_Typewriter {
public:
    void Initialize(const Architecture::SO_Cartoon& cartoon) override;
    void PlayNextCut(int index) override;
    void OnSkeletalEvent(Skeletal::TrackEntry& entry, const Skeletal::Event& event);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::RectTransform> skeletalHolder;
    Engine::Ref<Skeletal::SkeletonGraphic> skeletonGraphic;

protected:
    void OnDisable() override;

private:
    Skeletal::AnimationState* _animState = nullptr;
    Engine::Subscription eventListener_;
};

} // namespace Tovrin::Module::Cartoon::Component
