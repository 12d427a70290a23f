#pragma once

#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Helper/Timer.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/TrackEntry.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class GameObject;
class SortingGroup;
class Transform;
namespace Nav {
class NavMeshAgent;
}
} // namespace Engine
namespace Skeletal {
class AnimationReferenceAsset;
class SkeletonComponent;
} // namespace Skeletal
namespace Brasko::Data {
class DefaultTweenConfig;
}
namespace Tovrin::Core::DuredeHouse::Furniture {
class FurnitureBrain;
}

namespace Tovrin::Core::DuredeHouse::CatFSM {

namespace State {
class CatStateSO;
}
/// One cat of the house: a small state machine over state assets, a tail on its own track, turning
/// left and right, and what the picker and the furniture ask of a cat.
class CatBrain : public Engine::Behaviour {
public:
    Architecture::CatFlag CatType() const { return catType; }
    void SetCatType(Architecture::CatFlag value) { catType = value; }
    Skeletal::SkeletonComponent* Animator() const { return animator.Get(); }
    Engine::Nav::NavMeshAgent* Agent() const { return agent.Get(); }
    Engine::Transform* MoveRangeBox() const { return moveRangeBox.Get(); }
    Brasko::Helper::Timer& GameTimer() { return gameTimer; }
    const State::CatStateSO* CurrentState() const { return currState; }
    Brasko::Data::Direction CurrentDirection() const { return currDir; }
    Furniture::FurnitureBrain* CurrentFurniture() const { return currFurniture.Get(); }
    int SortingOrder() const;

    /// Turns the machine on (with `state`, or the base state when none) or off.
    void ToggleAI(bool enable, const State::CatStateSO* state = nullptr);
    /// Faces left or right, at most once per flip-timer period.
    void DoFlip(Brasko::Data::Direction dir);
    /// Picked up (true) or dropped (false) by the picker.
    void GrabCat(bool enable);
    /// The reaction on entering furniture; the sequence lasts as long as the reaction.
    ::Tween::Sequence OnEnterFurniture(Furniture::FurnitureBrain* furniture, Brasko::Data::Direction dir,
                                       const Skeletal::AnimationReferenceAsset* postAnim);
    /// The reaction on leaving furniture; the machine restarts with `postState` at its end.
    ::Tween::Sequence OnExitFurniture(Brasko::Data::Direction dir, const State::CatStateSO* postState,
                                      bool isPositive);
    void PlayPositiveParticle();
    Engine::Vector3 HeadPos() const;

    void Reflect(Engine::Reflector& r) override;

    Architecture::CatFlag catType = Architecture::CatFlag::None;
    Engine::Ref<Skeletal::SkeletonComponent> animator;
    Engine::Ref<Engine::Nav::NavMeshAgent> agent;
    Engine::Ref<Engine::Transform> moveRangeBox;
    Brasko::Helper::Timer gameTimer;
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Engine::Transform> headPivot;
    const State::CatStateSO* baseState = nullptr;
    const Brasko::Data::DefaultTweenConfig* flipTweenConfig = nullptr;
    Brasko::Helper::Timer tailTimer;
    Engine::Vector2 tailSpecialTimeRange{1.0f, 1.0f};
    int tailTrackId = 2;
    const Skeletal::AnimationReferenceAsset* tailIdle = nullptr;
    const Skeletal::AnimationReferenceAsset* tailSpecial = nullptr;
    const Skeletal::AnimationReferenceAsset* grabAnim = nullptr;
    const Skeletal::AnimationReferenceAsset* feedbackAnim = nullptr;
    Engine::Ref<Engine::GameObject> shadow;
    Engine::Ref<Furniture::FurnitureBrain> currFurniture;
    const State::CatStateSO* currState = nullptr;
    Brasko::Data::Direction currDir = Brasko::Data::Direction::Right;
    float currRot = 0.0f;
    Brasko::Helper::Timer flipTimer;
    Engine::Ref<Engine::GameObject> positiveParticle;
    Engine::Ref<Engine::GameObject> negativeParticle;

    /// The height a dropped cat lands at.
    static constexpr float DropHeight = 0.025f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetSorting(int order);
    void SetShadow(bool active);
    Skeletal::TrackEntryPtr PlayFeedback();
    /// A dropped cat stands on the nearest walkable point, wherever the pointer let it go.
    void PutOnFloor();

    // The running exit reaction: a grab or a new entry ends it, so it never restarts a held cat.
    ::Tween::Sequence exitSeq_;
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM
