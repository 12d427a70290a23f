#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Engine {

class Sprite;

/// A small particle emitter: particles leave the object's position within a cone around its up axis,
/// fall with gravity and fade from the start to the end colour over their life. Emits continuously at a
/// rate and in a burst at the start of each cycle; restarts whenever it is enabled with playOnAwake.
class ParticleSystem : public Renderer {
public:
    /// Starts a new cycle (with its burst) unless already playing.
    void Play();
    /// Stops emitting; with `clear` the live particles go too.
    void Stop(bool clear = false);
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances the simulation; the frame's Update calls it with the scaled frame time.
    void Simulate(float seconds);

    void Draw(const RenderContext& context) override;
    void Reflect(Reflector& r) override;

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float gravity = 0.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;
    int maxParticles = 1000;
    float spreadAngle = 360.0f;
    const Sprite* sprite = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    float Random01();
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint32_t seed_ = 0x2545F491u;
};

} // namespace Engine
