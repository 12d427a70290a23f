/*
 * Puts a skeleton instance on a game object: it advances the instance each frame and draws it
 * through the object's transform. The instance is made ready through fields.Ensure, called with
 * the object's path, and callers go on only if that succeeds. Settings are stored in the fields as
 * well as passed to the skeleton.
 */
#include "platform/skeletal/SkeletonComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderContext.h"

namespace Skeletal {

ENGINE_REGISTER(Skeletal::SkeletonComponent);

AnimationState* SkeletonComponent::GetAnimationState() {
    return fields.Ensure(GetGameObject()->Path()) ? fields.GetState() : nullptr;
}

Skeleton* SkeletonComponent::GetSkeleton() {
    return fields.Ensure(GetGameObject()->Path()) ? fields.GetSkeleton() : nullptr;
}

void SkeletonComponent::SetSkeletonData(const SkeletonData* data) {
    fields.skeletonData = data;
    fields.Ensure(GetGameObject()->Path());
}

void SkeletonComponent::SetColor(Engine::Color c) {
    // Stored first, so the colour is kept even when there is no skeleton to pass it to yet.
    fields.color = c;
    if (Skeleton* s = GetSkeleton())
        s->SetColor(c);
}

void SkeletonComponent::SetAlpha(float a) {
    Engine::Color c = fields.color;
    c.a = a;
    SetColor(c);
}

void SkeletonComponent::SetFlipX(bool flip) {
    fields.flipX = flip;
    if (Skeleton* s = GetSkeleton()) {
        s->SetFlipX(flip);
        // Without this, bone positions asked for before the next pose would still be unmirrored.
        s->UpdateWorldTransform();
    }
}

bool SkeletonComponent::SetSkin(std::string_view name) {
    Skeleton* s = GetSkeleton();
    if (!s || !s->SetSkin(name))
        return false;
    // Also undoes slot colours, attachments and draw order set by an animation or by hand.
    s->SetSlotsToSetupPose();
    return true;
}

Engine::Vector3 SkeletonComponent::BoneWorldPosition(std::string_view bone) {
    const Skeleton* s = GetSkeleton();
    const Bone* b = s ? s->FindBone(bone) : nullptr;
    if (!b)
        return GetTransform()->Position();
    return GetTransform()->TransformPoint({b->worldX, b->worldY, 0.0f});
}

void SkeletonComponent::Awake() {
    fields.Ensure(GetGameObject()->Path());
}

void SkeletonComponent::Update() {
    if (fields.Ensure(GetGameObject()->Path()))
        fields.Tick(Engine::Time::DeltaTime());
}

void SkeletonComponent::Draw(const Engine::RenderContext& context) {
    // Reads the instance directly instead of calling Ensure, and draws nothing when it has no
    // skeleton.
    const Skeleton* s = fields.GetSkeleton();
    if (!s)
        return;
    const Engine::Transform* t = GetTransform();
    SkeletonInstance::Draw(
        *s, Engine::Color::White(),
        [&](Engine::Vector2 p) {
            return context.WorldToPixel(t->TransformPoint({p.x, p.y, 0.0f}));
        },
        context.backend);
}

void SkeletonComponent::Reflect(Engine::Reflector& r) {
    Renderer::Reflect(r);
    fields.ReflectFields(r);
}

} // namespace Skeletal
