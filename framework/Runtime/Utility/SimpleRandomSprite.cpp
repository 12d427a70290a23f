/*
 * Picks a random sprite at one of three lifecycle moments. Awake, Start and OnEnable each report
 * their moment to Pick, which acts only on the one matching enableMode.
 */
#include "framework/Runtime/Utility/SimpleRandomSprite.h"

#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleRandomSprite);

void SimpleRandomSprite::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("enableMode", enableMode);
    r.Field("sprites", sprites);
}

// Both components are looked up before the pick, because Pick writes through these references.
// Either may be absent.
void SimpleRandomSprite::Awake() {
    _image = GetComponent<Engine::UI::Image>();
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Pick(EnableMode::WhenWoken);
}

void SimpleRandomSprite::Start() {
    Pick(EnableMode::WhenStarted);
}

void SimpleRandomSprite::OnEnable() {
    Pick(EnableMode::WhenEnabled);
}

// An empty list returns before the draw, leaving the current sprite in place. One draw serves both
// targets, so image and renderer show the same sprite.
void SimpleRandomSprite::Pick(EnableMode moment) {
    if (moment != enableMode || sprites.empty())
        return;
    const Engine::Sprite* sprite = sprites[Engine::Random::Range(0, static_cast<int>(sprites.size()))];
    if (auto* renderer = _spriteRenderer.Get())
        renderer->SetSprite(sprite);
    if (auto* image = _image.Get())
        image->SetSprite(sprite);
}

} // namespace Brasko::Utility
