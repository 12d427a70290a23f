#include "game/Scripts/Module.Tooltip/_Test/SimpleTooltipPlayer.h"

#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::_Test {

ENGINE_REGISTER(SimpleTooltipPlayer);

void SimpleTooltipPlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playOnStart", playOnStart);
    r.Field("tips", tips);
    r.Field("index", index);
    r.Method("PlayNext", &SimpleTooltipPlayer::PlayNext);
}

void SimpleTooltipPlayer::Start() {
    index = 0;
    if (playOnStart)
        PlayNext();
}

void SimpleTooltipPlayer::PlayNext() {
    const int count = static_cast<int>(tips.size());
    if (index > count)
        index = 0;
    // One step past the last bubble closes it, so the list plays as a loop with a gap.
    if (index == count)
        TooltipSingleton::Close(nullptr);
    else
        TooltipSingleton::Open(tips[static_cast<std::size_t>(index)], true, nullptr);
    ++index;
}

} // namespace Tovrin::Module::Tooltip::_Test
