/*
 * Passes the assigned cat straight to the piece's OnCatEnter, bypassing TryEnterCat and its
 * chance.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/_Test/Test_HouseFurniture.h"

#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Furniture::_Test {

ENGINE_REGISTER(Test_HouseFurniture);

void Test_HouseFurniture::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("target", target);
    r.Field("cat", cat);
    r.Method("OnEnter", &Test_HouseFurniture::OnEnter);
}

void Test_HouseFurniture::OnEnter() {
    // Without a piece the call does nothing; the cat is not checked here, so a null one is handed
    // on to the brain.
    if (FurnitureBrain* brain = target.Get())
        brain->OnCatEnter(cat.Get());
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::_Test
