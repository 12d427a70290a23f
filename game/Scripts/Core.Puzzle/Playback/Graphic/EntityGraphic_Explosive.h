#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// An explosive block on its figure: glows while connected to a charge, shows end pieces at the open ends
/// of a row of blocks, and explodes in a chain that spreads outward from the push, one cell per
/// `explosionDelay`. Without a figure it keeps the sprite look of the base view.
///
/// Tracks: 0 the main animation, 1 the connected glow, 2 + direction the end pieces, 6 the fade of a wreck
/// lying in a hole.
class EntityGraphic_Explosive : public EntityGraphic {
public:
    static constexpr int GlowTrack = 1;
    static constexpr int FadeTrack = 6;
    static int DirTrack(Direction dir) { return 2 + static_cast<int>(dir); }

    bool shakeCamera = true;
    float initExplosionDelay = 0.1f;
    float explosionDelay = 0.15f;
    std::string idleAnim, activatedAnim, explodedAnim, fadeAnim;
    bool useDirAnim = false;
    /// Indexed by direction: Left, Right, Up, Down.
    std::vector<std::string> dirAnim;
    std::string electricAnim;
    const Brasko::Module::Audio::Data::AudioRefSO* activeSfx = nullptr;
    const Brasko::Module::Audio::Data::AudioRefSO* deactiveSfx = nullptr;

    void OnInitialize(MapData& currMap, const EntityData& currData) override;
    void OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                  const TweenConfig& tweenConfig, ActionResultType actionResultType,
                  Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                  MapData& currMap) override;

    /// The explosion waiting to happen, if any (tests read its timing).
    const ::Tween::Sequence& PendingExplosion() const { return explosionSeq_; }

    void Reflect(Engine::Reflector& r) override;

private:
    void ChangeSortingOrderToBroken();
    void SetDirectionAnimation(MapData& map, const EntityData& curr, Direction a, Direction b, float delay);
    void SetConnectedState(float delay);
    void DelayedExplosion(const EntityData& data, float tweenDuration, Engine::Vector2Int explosionCoord);
    const std::string& DirAnim(Direction dir) const;

    ::Tween::Sequence explosionSeq_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
