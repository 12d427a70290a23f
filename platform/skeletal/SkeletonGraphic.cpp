/*
 * Puts a skeleton inside an interface canvas by handing the work to the SkeletonInstance held in
 * `fields`. The accessors, Awake and Update go through Ensure first, which makes the skeleton and
 * state from the current data, so other code may use them before Awake has run. Update advances
 * and poses the skeleton; DrawGraphic then reads that pose and maps it through the transform.
 */
#include "platform/skeletal/SkeletonGraphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderContext.h"

namespace Skeletal {

ENGINE_REGISTER(Skeletal::SkeletonGraphic);

AnimationState* SkeletonGraphic::GetAnimationState() {
    return fields.Ensure(GetGameObject()->Path()) ? fields.GetState() : nullptr;
}

Skeleton* SkeletonGraphic::GetSkeleton() {
    return fields.Ensure(GetGameObject()->Path()) ? fields.GetSkeleton() : nullptr;
}

void SkeletonGraphic::SetSkeletonData(const SkeletonData* data) {
    // Different data makes Ensure replace the skeleton, so a pointer taken earlier from
    // GetSkeleton must not be used after this.
    fields.skeletonData = data;
    fields.Ensure(GetGameObject()->Path());
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    Skeleton* s = GetSkeleton();
    if (!s || !s->SetSkin(name))
        return false;
    s->SetSlotsToSetupPose();
    return true;
}

void SkeletonGraphic::SetFlipX(bool flip) {
    // Stored first, because GetSkeleton may build the skeleton right here and Ensure copies the
    // flag into it.
    fields.flipX = flip;
    if (Skeleton* s = GetSkeleton()) {
        s->SetFlipX(flip);
        s->UpdateWorldTransform();
    }
}

Engine::Vector3 SkeletonGraphic::BoneWorldPosition(std::string_view bone) {
    const Skeleton* s = GetSkeleton();
    const Bone* b = s ? s->FindBone(bone) : nullptr;
    if (!b)
        return GetTransform()->Position();
    // Bone positions are in skeleton units: at 100 canvas units each, a worldX of 0.5 becomes 50
    // before the transform is applied.
    return GetTransform()->TransformPoint(
        {b->worldX * unitsPerSkeletonUnit, b->worldY * unitsPerSkeletonUnit, 0.0f});
}

void SkeletonGraphic::Awake() {
    fields.Ensure(GetGameObject()->Path());
}

void SkeletonGraphic::Update() {
    if (fields.Ensure(GetGameObject()->Path()))
        fields.Tick(Engine::Time::DeltaTime());
}

void SkeletonGraphic::DrawGraphic(const Engine::UI::UiDrawContext& context) {
    const Skeleton* s = fields.GetSkeleton();
    if (!s)
        return;
    const Engine::Transform* t = GetTransform();
    const float scale = unitsPerSkeletonUnit;
    SkeletonInstance::Draw(
        *s, DrawnColor(context) * Tint(),
        [&](Engine::Vector2 p) {
            return context.render.WorldToPixel(t->TransformPoint({p.x * scale, p.y * scale, 0.0f}));
        },
        context.render.backend);
}

void SkeletonGraphic::Reflect(Engine::Reflector& r) {
    Graphic::Reflect(r);
    fields.ReflectFields(r);
    r.Field("unitsPerSkeletonUnit", unitsPerSkeletonUnit);
}

} // namespace Skeletal
