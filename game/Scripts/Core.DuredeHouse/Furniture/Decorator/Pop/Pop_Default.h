#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPop.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Pop {

/// Shrinks the graphic a little and lets it spring back to full size.
class Pop_Default : public Engine::Behaviour, public IPop {
public:
    ::Tween::Sequence Pop() override;
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Transform> graphic;
    float targetScale = 0.95f;
    const Brasko::Data::DefaultTweenConfig* tweenConfig = nullptr;

protected:
    void OnDisable() override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Pop
