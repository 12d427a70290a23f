/*
 * Declares a cut-scene whose single sequence is assembled in Open from the timings and picture
 * groups set in the data, with one flag that blocks skipping and one that leaves the pictures out.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
}
namespace Skeletal {
class SkeletonGraphic;
class AnimationReferenceAsset;
} // namespace Skeletal
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

/// The craft's cut-scene: the screen dims, and on the first craft of a visit two pictures play.
class CraftCartoon : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // One picture: anim plays once on graphic while sfx sounds. Any of the three may be null;
    // without graphic the sound is left out too.
    struct Group {
        Engine::Ref<Skeletal::SkeletonGraphic> graphic;
        const Skeletal::AnimationReferenceAsset* anim = nullptr;
        const Brasko::Module::Audio::Data::Base::AudioRefBase* sfx = nullptr;
        void Reflect(Engine::Reflector& r);
    };

    Shared::BoolVariable* isPaused = nullptr;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::UI::CanvasGroup> backDim;
    Engine::Ref<Engine::UI::CanvasGroup> frontDim;
    Engine::Ref<Engine::UI::CanvasGroup> skipBtn;
    std::vector<Group> groups;
    // All in seconds. Pictures of 3 s and 2 s give 0.5 + 3 + 2 + 0.3 = 5.8 s in total, since each
    // closing fade lies inside its animation's time.
    float dimDurationStart = 0.5f;
    float dimDuration = 0.5f;
    float dimDurationEnd = 0.8f;
    float finalDelay = 0.3f;
    ::Tween::Ease dimEaseIn = ::Tween::Ease::OutQuad;
    ::Tween::Ease dimEaseOut = ::Tween::Ease::InQuad;
    // True from Open until the dims are up; OnClickSkip does nothing meanwhile.
    bool isLocked = false;
    // Set by the first run and never cleared by this class, so the pictures play once per
    // instance.
    bool isShown = false;

    /// `onOpen` runs once the screen is dimmed, `onComplete` when the cut-scene ends or is skipped.
    void Open(Callback onOpen, Callback onComplete);
    void OnClickSkip();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnDisable() override;

private:
    void AppendPictures(::Tween::Sequence& seq);
    void AppendPicture(::Tween::Sequence& seq, const Group& group, float coverDuration);

    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp
