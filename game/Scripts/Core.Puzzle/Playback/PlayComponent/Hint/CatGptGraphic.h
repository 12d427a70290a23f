#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Transform.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

/// The small cat figure beside the player. It idles with the other figures and, while a hint runs, moves
/// to its hint anchor, shows the direction to press as a sign on track 1 and a bar of how much of the
/// hint is left. Its hint bar is the only marker of a shown hint.
///
/// Each opening and closing takes a new token: a step deferred to an animation's end runs only while its
/// token is still the latest, so a hint closed before its opening animation ends never shows its sign.
class CatGptGraphic : public Engine::Behaviour, public AnimationEntity::IEntityAnimListener {
public:
    using Direction = Brasko::Data::Direction;
    using AnimType = AnimationEntity::EntityAnimType;
    using Audio = Brasko::Module::Audio::Data::Base::AudioRefBase;

    static constexpr float BarFadeDuration = 0.4f;
    static constexpr float FullColorAbove = 0.3f;

    std::string idleAnim, returnAnim;
    Engine::Ref<Engine::Transform> parentOnIdle, parentOnHint;
    Engine::Ref<Engine::UI::CanvasGroup> hintEnergyGroup;
    Engine::Ref<Engine::UI::Slider> hintEnergySlider;
    Engine::Ref<Engine::UI::Image> hintEnergyFill;
    Engine::Color fullColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color zeroColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::string hintStartAnim, hintIdleAnim, hintEndAnim, hintCancelledAnim, postHintEndAnim;
    /// The sign per direction (Left, Right, Up, Down).
    std::vector<std::string> dirAnims;
    std::string noDir;
    std::string boingAnim;
    const Audio* gptPreAppear = nullptr;
    const Audio* gptPostAppear = nullptr;
    const Audio* gptUpdate = nullptr;
    const Audio* gptCancel = nullptr;
    const Audio* gptDone = nullptr;

    void OpenHint(Direction initDirection);
    void CloseHint(bool isCancelled);
    /// `None` shows the empty sign, without the bounce or the sound.
    void UpdateHintDirection(Direction dir);
    void UpdateHintEnergy(float value);
    /// An empty name sets (or queues) an empty animation with mix 0.
    Skeletal::TrackEntryPtr PlayAnim(const std::string& animName, int track, bool loop, bool add);
    void ChangeParent(Engine::Transform* parent);
    void OnAnimation(AnimType animType) override;

    /// Whether the hint bar shows (a hint is shown).
    bool IsHintShown() const;

    void Reflect(Engine::Reflector& r) override;

private:
    Skeletal::AnimationState* Anim();
    bool IsLooping(const std::string& animName);
    void ShowBar();
    void AfterEntry(const Skeletal::TrackEntryPtr& entry, int token, void (*step)(CatGptGraphic&));

    Engine::Ref<Skeletal::SkeletonComponent> _anim;
    ::Tween::Tween barFade_;
    Engine::Subscription entryEnd_;
    int token_ = 0;
    Direction pendingDir_ = Direction::None;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
