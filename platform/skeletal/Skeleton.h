#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/skeletal/SkeletonData.h"

namespace Skeletal {

/// A bone's pose: its local values (what animations set) and its place in the skeleton's space, which
/// UpdateWorldTransform computes from the parents down.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    // Skeleton space: point' = (a * px + b * py + worldX, c * px + d * py + worldY).
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;

    void SetToSetupPose();
    Engine::Vector2 WorldPosition() const { return {worldX, worldY}; }
    /// The direction of the bone's x axis in skeleton space, in degrees.
    float WorldRotation() const;
    Engine::Vector2 LocalToWorld(Engine::Vector2 p) const {
        return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY};
    }
};

struct Slot {
    const SlotData* data = nullptr;
    Engine::Color color = Engine::Color::White();
    const RegionAttachment* attachment = nullptr;
};

/// One figure's pose made from its data: bones, slots in draw order, the skin, and the whole figure's colour
/// and mirroring. The animation state writes the pose each frame; the renderers read it.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// Slot indices back to front.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Colours, setup attachments (through the current skin) and the setup draw order.
    void SetSlotsToSetupPose();

    /// Changes the skin; false (and no change) when the data has no skin of that name. The slots keep their
    /// attachments until SetSlotsToSetupPose, except that a slot whose attachment came from the old skin
    /// takes the new skin's attachment of the same name.
    bool SetSkin(std::string_view name);
    const SkinData* Skin() const { return skin_; }
    /// The attachment of that name for the slot in the current skin, else in the default skin.
    const RegionAttachment* GetAttachment(int slotIndex, std::string_view name) const;
    /// Shows the named attachment in the slot (empty hides it); false when no skin has it.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    /// Places every bone in skeleton space, parents first; a flip mirrors the whole figure around x = 0.
    void UpdateWorldTransform();

private:
    void ResolveSetupAttachments();

    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const SkinData* skin_ = nullptr;
    std::vector<const RegionAttachment*> setupAttachments_; // per slot, through the current skin
    Engine::Color color_ = Engine::Color::White();
    bool flipX_ = false;
};

} // namespace Skeletal
