/*
 * Test component that opens the cat-acquired cut-in for the chosen cat, on start or through the
 * reflected Play method. The sequence from Open is dropped, so nothing here waits for the cut-in
 * or closes it.
 */
#include "game/Scripts/Module.CatAcquire/_Test/SimpleCatAcquirePlayer.h"

#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::CatAcquire::_Test {

ENGINE_REGISTER(SimpleCatAcquirePlayer);

void SimpleCatAcquirePlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playOnStart", playOnStart);
    r.Field("type", type);
    r.Method("Play", &SimpleCatAcquirePlayer::Play);
}

void SimpleCatAcquirePlayer::Start() {
    if (playOnStart)
        Play();
}

void SimpleCatAcquirePlayer::Play() {
    CatAcquireSingleton::Open(type);
}

} // namespace Tovrin::Module::CatAcquire::_Test
