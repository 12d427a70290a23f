/*
 * Drives a particle system through its game object's active state and checks the live particle
 * count. The fixture builds the object inactive, each test adjusts the settings and then activates
 * it, which starts playback with the burst. From there time moves either through the world's steps
 * or through a direct simulate call.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Sparks");
        // Inactive before the component is added, so a test can still change settings before
        // playback begins.
        object->SetActive(false);
        particles = object->AddComponent<ParticleSystem>();
        particles->burstCount = 12;
        particles->rateOverTime = 0.0f;
        particles->startLifetime = 0.5f;
    }

    Testing::HeadlessWorld world;
    GameObject* object = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleTest, EnablingPlaysTheBurstAndParticlesDieAtTheirLifetime) {
    object->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(particles->ParticleCount(), 12);
    world.StepSeconds(0.6);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

// The burst takes 12 of the 15 places, so only 3 of the 10 requested particles fit.
TEST_F(ParticleTest, EmitAddsAtOnceUpToTheLimit) {
    particles->maxParticles = 15;
    object->SetActive(true);
    particles->Emit(10);
    EXPECT_EQ(particles->ParticleCount(), 15);
}

TEST_F(ParticleTest, StopEndsEmissionAndClearRemovesParticles) {
    particles->rateOverTime = 100.0f;
    object->SetActive(true);
    particles->Stop();
    int count = particles->ParticleCount();
    world.StepFrames(4);
    // Less-or-equal, because particles already alive may die during the four frames but none may
    // be added.
    EXPECT_LE(particles->ParticleCount(), count);
    particles->Stop(true);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleTest, ReEnablingRestartsFromAFreshBurst) {
    object->SetActive(true);
    particles->Emit(5);
    object->SetActive(false);
    EXPECT_EQ(particles->ParticleCount(), 0);
    object->SetActive(true);
    EXPECT_EQ(particles->ParticleCount(), 12);
}

TEST_F(ParticleTest, RateEmitsOverTimeAndLoopsRepeatTheBurst) {
    particles->rateOverTime = 64.0f;
    particles->startLifetime = 10.0f;
    particles->duration = 0.5f;
    particles->burstCount = 3;
    object->SetActive(true);
    particles->Simulate(0.25f);
    EXPECT_EQ(particles->ParticleCount(), 3 + 16);
    particles->Simulate(0.25f);
    // Over 0.5 s the rate gives 64 * 0.5 = 32 particles, and reaching the duration starts a new
    // loop with another burst of 3. The 10 s lifetime keeps earlier particles in the count.
    EXPECT_EQ(particles->ParticleCount(), 3 + 32 + 3);
}

} // namespace
