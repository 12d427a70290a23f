#pragma once

#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Helper/Timer.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFeedback.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"

namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}
namespace Tovrin::Core::DuredeHouse::CatFSM {
class CatBrain;
namespace State {
class CatStateSO;
}
} // namespace Tovrin::Core::DuredeHouse::CatFSM
namespace Skeletal {
class AnimationReferenceAsset;
}

namespace Tovrin::Core::DuredeHouse::Furniture {

namespace Decorator {
class IAnimator;
class IHighlighter;
} // namespace Decorator

/// A piece cats can use: decides whether a cat enters, keeps it inside for a while, rewards a liked use
/// with a heart and puts the cat out again.
class FurnitureBrain : public Engine::Behaviour {
public:
    /// A chance that the cat enters (the house entry offers each earned cat once).
    bool TryEnterCat(CatFSM::CatBrain* cat);
    /// The cat is brought to the piece (dropped on it, or accepted by TryEnterCat).
    void OnCatEnter(CatFSM::CatBrain* newCat);
    CatFSM::Architecture::CatFeedback EvaluateCat(const CatFSM::CatBrain* cat) const;
    ::Tween::Sequence CatIn(CatFSM::CatBrain* cat, Engine::Transform* pivot,
                            const Skeletal::AnimationReferenceAsset* anim);
    void CatOut(CatFSM::CatBrain* cat, const CatFSM::State::CatStateSO* state, bool isPositive);
    /// The cat was picked up while using the piece.
    void CatCancel(CatFSM::CatBrain* cat);
    /// The piece was unplaced.
    void ForceCatOut();
    void SetHighlight(bool enable);
    /// After one frame, puts the cat at the pivot (when both still exist).
    static void ChangePos(CatFSM::CatBrain* cat, Engine::Transform* pivot);

    Engine::Transform* ArrowPivot() const { return arrowPivot.Get(); }
    void SetArrowPivot(Engine::Transform* pivot) { arrowPivot = pivot; }
    CatFSM::CatBrain* CurrentCat() const { return currCat.Get(); }
    const Brasko::Helper::Timer& CurrentTimer() const { return currTimer; }

    void Reflect(Engine::Reflector& r) override;

    CatFSM::Architecture::CatFlag positiveCats = CatFSM::Architecture::CatFlag::None;
    CatFSM::Architecture::CatFlag negativeCats = CatFSM::Architecture::CatFlag::None;
    const CatFSM::State::CatStateSO* positiveState = nullptr;
    const CatFSM::State::CatStateSO* negativeState = nullptr;
    std::vector<const Skeletal::AnimationReferenceAsset*> catAnims;
    Engine::Vector2 animDurationRange{3.0f, 6.0f};
    Brasko::Data::Direction enterDir = Brasko::Data::Direction::None;
    Brasko::Data::Direction exitDir = Brasko::Data::Direction::None;
    std::vector<Engine::Ref<Engine::Transform>> catPivots;
    Engine::Ref<Engine::Transform> catExitPivot;
    Engine::Ref<Engine::Transform> arrowPivot;
    Engine::Ref<CatFSM::CatBrain> currCat;
    Brasko::Helper::Timer currTimer;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* highlightSfx = nullptr;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* useSfx = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The use is over for whatever reason: no end sequence may act on it any more.
    void EndUse();

    Decorator::IHighlighter* Highlighter() const;
    Decorator::IAnimator* PieceAnimator() const;

    // The decorators found on wake, held weakly as any component is.
    Engine::Ref<Engine::Component> _highlighter;
    Engine::Ref<Engine::Component> _animator;
    ::Tween::Sequence _seq;
    // The end of a timed-out use (the animator winding down, then the cat put out). Kept so that a grab,
    // an unplacing or a new cat ends it: otherwise it would throw out a cat that came back meanwhile.
    ::Tween::Sequence _endSeq;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture
