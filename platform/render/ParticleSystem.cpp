/*
 * Simulates particles and draws each as a quad. Every Update moves and ages the live ones, removes
 * the expired, then turns elapsed time into new particles while playing. Stopping without clearing
 * ends only the emission, so live particles finish their course. Positions are in world space, so
 * moving the object leaves emitted particles where they are.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace Engine {

ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        Clear();
        // Play does nothing while this flag is set, so it is cleared to force a fresh cycle and
        // burst.
        playing_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
    Renderer::OnDisable();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    if (playing_)
        return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

float ParticleSystem::Random01() {
    // Our own generator, so that a particle effect looks the same on every run and machine.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // 24 bits fit a float exactly, so the result can reach 0 but never rounds up to 1.
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::EmitOne() {
    // At the cap new particles are dropped, not queued: Emit(50) with 990 of 1000 alive adds 10.
    if (static_cast<int>(particles_.size()) >= maxParticles)
        return;
    // Half the spread lies on each side of local up: 90 gives angles from -45 to just under 45
    // degrees.
    float angle = (Random01() - 0.5f) * spreadAngle * Mathf::Deg2Rad;
    Vector3 local{std::sin(angle), std::cos(angle), 0.0f};
    const Transform* t = GetTransform();
    Particle p;
    p.position = t->Position();
    p.velocity = t->TransformDirection(local) * startSpeed;
    // Draw divides by the lifetime, so it must stay above zero.
    p.lifetime = startLifetime > 0.0f ? startLifetime : 0.001f;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Removing before emitting frees room under maxParticles and keeps age / lifetime below 1 for
    // Draw.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_)
        return;
    cycleTime_ += seconds;
    emitDebt_ += rateOverTime * seconds;
    // Only whole particles are emitted and the fraction carries over: at 10 per second with 0.25 s
    // steps, 2.5 emits 2 and keeps 0.5, then 3.0 emits 3.
    int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration) {
        if (!loop) {
            playing_ = false;
            return;
        }
        // Subtracting keeps the overshoot: 5.1 s into a 5 s cycle, the next one starts at 0.1 s.
        cycleTime_ -= duration;
        Emit(burstCount);
    }
}

void ParticleSystem::Draw(const RenderContext& context) {
    const Texture2D* texture = sprite ? sprite->Texture() : nullptr;
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    float half = startSize * 0.5f;
    for (const auto& p : particles_) {
        Color c = Color::Lerp(startColor, endColor, p.age / p.lifetime);
        const Vector2 corners[4] = {context.WorldToPixel(p.position + Vector3{-half, half, 0}),
                                    context.WorldToPixel(p.position + Vector3{half, half, 0}),
                                    context.WorldToPixel(p.position + Vector3{half, -half, 0}),
                                    context.WorldToPixel(p.position + Vector3{-half, -half, 0})};
        context.backend.DrawQuad(texture, corners, uv, c);
    }
}

void ParticleSystem::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("playOnAwake", playOnAwake);
    r.Field("loop", loop);
    r.Field("duration", duration);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("gravity", gravity);
    r.Field("rateOverTime", rateOverTime);
    r.Field("burstCount", burstCount);
    r.Field("maxParticles", maxParticles);
    r.Field("spreadAngle", spreadAngle);
    r.Field("sprite", sprite);
}

} // namespace Engine
