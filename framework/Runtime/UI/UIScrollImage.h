#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Material;
namespace UI {
class Image;
}
} // namespace Engine

namespace Brasko::UI {

/// Scrolls an interface image's texture with time, on its own copy of the image's material.
class UIScrollImage : public Engine::Behaviour {
public:
    Engine::Vector2 speed{0, 0};
    Engine::Vector2 offset{0, 0};

    UIScrollImage();
    ~UIScrollImage() override;
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Image> _img;
    std::unique_ptr<Engine::Material> material_;
};

} // namespace Brasko::UI
