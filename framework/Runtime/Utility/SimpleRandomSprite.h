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

/// Gives its image and sprite renderer one sprite drawn at random, at the moment `enableMode` names.
class SimpleRandomSprite : public Engine::Behaviour {
public:
    enum class EnableMode : int { WhenWoken = 0, WhenStarted = 1, WhenEnabled = 2 };

    EnableMode enableMode = EnableMode::WhenWoken;
    std::vector<const Engine::Sprite*> sprites;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Pick(EnableMode moment);

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Brasko::Utility
