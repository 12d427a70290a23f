#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
namespace UI {
class Image;
}
} // namespace Engine

namespace Brasko::Utility {

/// Steps through its sprites every `interval` seconds of frame time, on an image or a sprite renderer.
class SimpleSpriteAnimation : public Engine::Behaviour {
public:
    enum class Mode : int { Image = 0, SpriteRenderer = 1 };

    Mode mode = Mode::Image;
    float interval = 0.1f;
    std::vector<const Engine::Sprite*> sprites;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::SpriteRenderer> spRender;

    int CurrentId() const { return _id; }
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(int id);

    int _id = 0;
    float _timer = 0.0f;
};

} // namespace Brasko::Utility
