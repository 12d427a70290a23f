#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"

// Declared only: the save module includes this header, so including its statistic here would close a cycle.
namespace Tovrin::Module::SaveLoad::Architecture {
class LevelResultStatistic;
}

namespace Tovrin::Module::Analytics {

/// The place where level statistics would leave the game; for now it sends nothing.
class AnalyticsSingleton : public Brasko::Core::MonoSingleton<AnalyticsSingleton> {
public:
    /// Nothing sets it yet.
    bool IsInitialized() const { return isInitialized_; }

    /// Called after every clear with its statistic and the caller; does nothing.
    static void SendLevelStats(const SaveLoad::Architecture::LevelResultStatistic& stats,
                               const Engine::Object* context);

    void Reflect(Engine::Reflector& r) override;

private:
    bool isInitialized_ = false;
};

} // namespace Tovrin::Module::Analytics
