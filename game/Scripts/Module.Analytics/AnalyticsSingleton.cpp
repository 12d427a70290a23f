/*
 * Registers the analytics singleton with the engine and exposes its flag to reflection; the
 * level-statistics call has an empty body, so a caller gets no effect from it.
 */
#include "game/Scripts/Module.Analytics/AnalyticsSingleton.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Analytics {

ENGINE_REGISTER(AnalyticsSingleton);

void AnalyticsSingleton::SendLevelStats(const SaveLoad::Architecture::LevelResultStatistic&,
                                        const Engine::Object*) {}

void AnalyticsSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("IsInitialized", isInitialized_);
}

} // namespace Tovrin::Module::Analytics
