#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"

namespace Tovrin::Module::Analytics {

/// The place where level statistics would leave the game; for now it sends nothing.
class AnalyticsSingleton : public Brasko::Core::MonoSingleton<AnalyticsSingleton> {
public:
    /// Nothing sets it yet.
    bool IsInitialized() const { return isInitialized_; }

    /// Called after every clear with its statistic and the caller; does nothing.
    static void SendLevelStats(const SaveLoad::Architecture::LevelResultStatistic& stats, const Engine::Object* context);

    void Reflect(Engine::Reflector& r) override;

private:
    bool isInitialized_ = false;
};

} // namespace Tovrin::Module::Analytics
