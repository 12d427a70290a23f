/*
 * Each frame, looks the bone up again by name and either copies its pose to this object or writes
 * this object's position into the bone's local x and y. Both directions pass through the transform
 * of the skeleton's object, because bone coordinates are relative to it. An unset reference, a
 * missing skeleton or an unknown bone name leaves everything as it was for that frame.
 */
#include "platform/skeletal/UtilityBone.h"

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Skeletal {

ENGINE_REGISTER(Skeletal::UtilityBone);

void UtilityBone::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("skeleton", skeleton);
    r.Field("boneName", boneName);
    r.Field("mode", mode);
    r.Field("followRotation", followRotation);
    r.Field("overrideAlpha", overrideAlpha);
}

void UtilityBone::LateUpdate() {
    SkeletonComponent* owner = skeleton.Get();
    Skeleton* s = owner ? owner->GetSkeleton() : nullptr;
    Bone* bone = s ? s->FindBone(boneName) : nullptr;
    if (!bone)
        return;
    const Engine::Transform* frame = owner->GetTransform();
    if (mode == Mode::Follow) {
        GetTransform()->SetPosition(frame->TransformPoint({bone->worldX, bone->worldY, 0.0f}));
        if (followRotation)
            GetTransform()->SetRotation(frame->Rotation() *
                                        Engine::Quaternion::Euler(0.0f, 0.0f, bone->WorldRotation()));
        return;
    }
    // Override: the wanted point in skeleton space, brought into the parent bone's space.
    Engine::Vector3 wanted = frame->InverseTransformPoint(GetTransform()->Position());
    float x = wanted.x, y = wanted.y;
    if (bone->parent >= 0) {
        const Bone& p = s->Bones()[static_cast<std::size_t>(bone->parent)];
        // Inverts the parent's matrix. With a = d = 0, b = -1, c = 1 and an offset of (0, 2), det
        // is 1 and the local point is (2, 0).
        float det = p.a * p.d - p.b * p.c;
        // A parent flattened to zero scale has no inverse, so the bone keeps its animated position
        // instead of receiving infinities.
        if (det == 0.0f)
            return;
        float dx = x - p.worldX, dy = y - p.worldY;
        x = (p.d * dx - p.b * dy) / det;
        y = (p.a * dy - p.c * dx) / det;
    } else if (s->FlipX()) {
        x = -x;
    }
    float alpha = Engine::Mathf::Clamp01(overrideAlpha);
    bone->x += (x - bone->x) * alpha;
    bone->y += (y - bone->y) * alpha;
    // World values still reflect the old x and y until they are recomputed here.
    s->UpdateWorldTransform();
}

} // namespace Skeletal
