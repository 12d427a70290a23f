/*
 * Keeps one figure's pose and turns the bones' local values into skeleton-space matrices.
 * Construction ties bones and slots to the data by index, takes the default skin, caches the setup
 * attachments and then poses. After that, local values and slots may be changed freely, but the
 * matrices stay as they were until UpdateWorldTransform runs. Bones, slots and skin are held as
 * pointers into the SkeletonData, so it must outlive the skeleton and its lists must not be
 * resized meanwhile.
 */
#include "platform/skeletal/Skeleton.h"

#include <cmath>

#include "platform/engine/Math/Mathf.h"

namespace Skeletal {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

float Bone::WorldRotation() const {
    // (a, c) is where the bone's x axis ends up, so a = 0, c = 1 gives 90 degrees. With the figure
    // flipped, an unrotated root has a = -1, c = 0 and reads 180.
    return std::atan2(c, a) * Engine::Mathf::Rad2Deg;
}

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.resize(data.bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data.bones[i];
        bones_[i].parent = data.bones[i].parentIndex;
    }
    slots_.resize(data.slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].data = &data.slots[i];
    skin_ = data.DefaultSkin();
    // Needs skin_ and the slots' data set above, and must come before the setup pose, which reads
    // the cached attachments by slot index.
    ResolveSetupAttachments();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        drawOrder_[i] = static_cast<int>(i);
        slots_[i].color = slots_[i].data->color;
        slots_[i].attachment = setupAttachments_[i];
    }
}

// The pose is rebuilt from the setup pose every frame, so the setup pictures are looked up once per skin.
void Skeleton::ResolveSetupAttachments() {
    setupAttachments_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto& name = slots_[i].data->attachment;
        setupAttachments_[i] = name.empty() ? nullptr : GetAttachment(static_cast<int>(i), name);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = data_->FindSkin(name);
    if (!skin)
        return false;
    // Runs while skin_ is still the old skin. Comparing pointers, not just names, leaves alone an
    // attachment that came from the default skin as a fallback. If the new skin has no attachment
    // of that name, the old one stays.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const RegionAttachment* current = slots_[i].attachment;
        if (current && skin_ && skin_->Find(static_cast<int>(i), current->name) == current)
            if (const RegionAttachment* swapped = skin->Find(static_cast<int>(i), current->name))
                slots_[i].attachment = swapped;
    }
    skin_ = skin;
    ResolveSetupAttachments();
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    if (skin_)
        if (const RegionAttachment* a = skin_->Find(slotIndex, name))
            return a;
    const SkinData* def = data_->DefaultSkin();
    // When the default skin is the current one it has already been searched.
    return def && def != skin_ ? def->Find(slotIndex, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int s = data_->FindSlot(slotName);
    if (s < 0)
        return false;
    if (attachmentName.empty()) {
        slots_[static_cast<std::size_t>(s)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* a = GetAttachment(s, attachmentName);
    if (!a)
        return false;
    slots_[static_cast<std::size_t>(s)].attachment = a;
    return true;
}

void Skeleton::UpdateWorldTransform() {
    // One forward pass is enough because a parent always has a lower index than its children,
    // which SkeletonData::ResolveStructure enforces; otherwise a child would use its parent's
    // stale matrix.
    for (auto& bone : bones_) {
        float rad = bone.rotation * Engine::Mathf::Deg2Rad;
        float cos = std::cos(rad), sin = std::sin(rad);
        // Rotation times scale: at 90 degrees with scaleX 2, la is 0 and lc is 2, so the x axis
        // points up with length 2.
        float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
        float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
        if (bone.parent < 0) {
            // The flip negates only the root's x row, so a root at x = 5 lands at -5; children
            // inherit the mirroring through the product with their parent.
            float flip = flipX_ ? -1.0f : 1.0f;
            bone.a = flip * la;
            bone.b = flip * lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = flip * bone.x;
            bone.worldY = bone.y;
            continue;
        }
        const Bone& p = bones_[static_cast<std::size_t>(bone.parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

} // namespace Skeletal
