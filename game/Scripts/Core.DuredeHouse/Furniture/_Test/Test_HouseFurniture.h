#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tovrin::Core::DuredeHouse::CatFSM {
class CatBrain;
}
namespace Tovrin::Core::DuredeHouse::Furniture {
class FurnitureBrain;
}

namespace Tovrin::Core::DuredeHouse::Furniture::_Test {

/// Tries a piece with one cat on demand (a button or a callback list calls OnEnter), for checking a
/// piece's pivots, animations and reactions in a scene without the picker.
class Test_HouseFurniture : public Engine::Behaviour {
public:
    void OnEnter();
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<FurnitureBrain> target;
    Engine::Ref<CatFSM::CatBrain> cat;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::_Test
