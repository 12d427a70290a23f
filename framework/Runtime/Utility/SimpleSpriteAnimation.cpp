/*
 * Waits out `interval` in `_timer` and then hands the next sprite to the one target that `mode`
 * selects. Awake must fill that target before Start tests it, and Start and Update both draw
 * through Show.
 */
#include "framework/Runtime/Utility/SimpleSpriteAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleSpriteAnimation);

void SimpleSpriteAnimation::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("mode", mode);
    r.Field("interval", interval);
    r.Field("sprites", sprites);
    r.Field("image", image);
    r.Field("spRender", spRender);
}

void SimpleSpriteAnimation::Awake() {
    if (mode == Mode::Image)
        image = GetComponent<Engine::UI::Image>();
    else
        spRender = GetComponent<Engine::SpriteRenderer>();
}

void SimpleSpriteAnimation::Start() {
    _id = 0;
    _timer = 0.0f;
    bool hasTarget = mode == Mode::Image ? static_cast<bool>(image) : static_cast<bool>(spRender);
    // Without a target or sprites the whole game object is switched off, not only this component.
    if (!hasTarget || sprites.empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    Show(0);
}

void SimpleSpriteAnimation::Update() {
    if (sprites.empty())
        return;
    _timer += Engine::Time::DeltaTime();
    if (_timer < interval)
        return;
    // One step a frame at most: with interval 0.1 and a 0.25 s frame, one sprite is advanced and
    // 0.15 stays for the next frame.
    _timer -= interval;
    // The empty check above also keeps this from dividing by zero.
    _id = (_id + 1) % static_cast<int>(sprites.size());
    Show(_id);
}

void SimpleSpriteAnimation::Show(int id) {
    if (mode == Mode::Image) {
        if (auto* img = image.Get())
            img->SetSprite(sprites[id]);
    } else if (auto* renderer = spRender.Get()) {
        renderer->SetSprite(sprites[id]);
    }
}

} // namespace Brasko::Utility
