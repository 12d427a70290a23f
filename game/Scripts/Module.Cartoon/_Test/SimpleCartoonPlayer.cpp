/*
 * Opens the cartoon set in cartoonData from Start, when playOnStart is set, and passes a callback
 * that closes the cartoon display again.
 */
#include "game/Scripts/Module.Cartoon/_Test/SimpleCartoonPlayer.h"

#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Cartoon::_Test {

ENGINE_REGISTER(SimpleCartoonPlayer);

void SimpleCartoonPlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playOnStart", playOnStart);
    r.Field("cartoonData", cartoonData);
}

void SimpleCartoonPlayer::Start() {
    if (playOnStart)
        CartoonSingleton::Open(cartoonData, [] { CartoonSingleton::Close(); });
}

} // namespace Tovrin::Module::Cartoon::_Test
