#pragma once

// A figure's skeleton file: one content JSON asset per figure, its part pictures as PNGs (or sprite assets)
// named from the file. docs/skeleton-format.md is the full description; in short:
//
//   {"$type": "SkeletonData",
//    "defaultMix": 0.1,                                      // mix duration of entries that set none
//    "bones": [{"name": "root"},                             // the first bone is the root: no parent
//              {"name": "body", "parent": "root", "x": 0, "y": 0.4, "rotation": 0, "scaleX": 1, "scaleY":
//              1}],
//    "slots": [{"name": "body", "bone": "body", "color": "#FFFFFFFF", "attachment": "body"}],  // draw order
//    "skins": [{"name": "default", "attachments": [
//                {"slot": "body", "name": "body", "sprite": {"asset": "Figures/Cat/body"},
//                 "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 0, "height": 0,
//                 "color": "#FFFFFFFF"}]}],
//    "events": [{"name": "kick", "int": 0, "float": 0, "string": ""}],
//    "animations": [{"name": "idle",
//        "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10,
//                                                "bezier": [0.25, 0, 0.75, 1]}],
//                   "translate": [{"time": 0, "x": 0, "y": 0, "stepped": true}], "scale": [...]}],
//        "slots": [{"slot": "body", "color": [{"time": 0, "color": "#FFFFFFFF"}],
//                   "alpha": [{"time": 0, "alpha": 1}], "attachment": [{"time": 0.5, "name": ""}]}],
//        "drawOrder": [{"time": 0.5, "order": ["body"]}],
//        "events": [{"time": 0.3, "name": "kick"}]}]}
//
// Bones are listed parents first; rotations are degrees counter-clockwise; lengths are world units. Rotate
// and translate keys add to the bone's setup values, scale keys multiply them; colour and alpha keys set
// the slot's value. A key's curve leads to the next key: linear unless "stepped" or "bezier" (x1, y1, x2,
// y2 of a cubic from (0, 0) to (1, 1), x inside [0, 1]). An attachment's "width"/"height" of 0 take the
// sprite's own size. A skin other than "default" adds to (and overrides) the default skin.
// Loading is strict: every name must resolve, keys rise in time, and each error is one line naming the
// file, the object and the field.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Reflector.h"

namespace Engine {
class Sprite;
}

namespace Skeletal {

struct BoneData {
    std::string name;
    std::string parent; // empty only for the root
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f; // degrees
    float scaleX = 1.0f, scaleY = 1.0f;
    int parentIndex = -1; // resolved when the file loads

    void Reflect(Engine::Reflector& r);
};

struct SlotData {
    std::string name;
    std::string bone;
    Engine::Color color = Engine::Color::White();
    std::string attachment; // the setup attachment's name; empty for none
    int boneIndex = 0;

    void Reflect(Engine::Reflector& r);
};

/// A picture placed in a bone's space: the sprite's pivot sits at (x, y), turned and scaled.
struct RegionAttachment {
    std::string slot;
    std::string name;
    const Engine::Sprite* sprite = nullptr;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f; // world units; 0 takes the sprite's own size
    Engine::Color color = Engine::Color::White();
    int slotIndex = 0;

    void Reflect(Engine::Reflector& r);
};

struct SkinData {
    std::string name;
    std::vector<RegionAttachment> attachments;

    /// The attachment of that name for that slot in this skin alone; null when there is none.
    const RegionAttachment* Find(int slotIndex, std::string_view attachmentName) const;
    void Reflect(Engine::Reflector& r);
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    void Reflect(Engine::Reflector& r);
};

/// What every key shares: its time and the curve towards the next key.
struct KeyBase {
    float time = 0.0f;
    bool stepped = false;
    std::optional<std::array<float, 4>> bezier;

    /// How far the value has gone from this key towards the next, at `t` in [0, 1] of the way in time.
    float Progress(float t) const;
    void ReflectKey(Engine::Reflector& r);
};

struct RotateKey : KeyBase {
    float angle = 0.0f;
    void Reflect(Engine::Reflector& r);
};
struct VectorKey : KeyBase {
    float x = 0.0f, y = 0.0f;
    void Reflect(Engine::Reflector& r);
};
struct ColorKey : KeyBase {
    Engine::Color color = Engine::Color::White();
    void Reflect(Engine::Reflector& r);
};
struct AlphaKey : KeyBase {
    float alpha = 1.0f;
    void Reflect(Engine::Reflector& r);
};
struct AttachmentKey {
    float time = 0.0f;
    std::string name; // empty hides the slot's attachment
    void Reflect(Engine::Reflector& r);
};
struct DrawOrderKey {
    float time = 0.0f;
    std::vector<std::string> order; // every slot once, back to front; empty is the setup order
    std::vector<int> slotOrder;     // resolved indices
    void Reflect(Engine::Reflector& r);
};
struct EventKey {
    float time = 0.0f;
    std::string name;
    int eventIndex = 0;
    void Reflect(Engine::Reflector& r);
};

struct BoneTimeline {
    std::string bone;
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
    int boneIndex = 0;
    void Reflect(Engine::Reflector& r);
};

struct SlotTimeline {
    std::string slot;
    std::vector<ColorKey> color;
    std::vector<AlphaKey> alpha;
    std::vector<AttachmentKey> attachment;
    int slotIndex = 0;
    void Reflect(Engine::Reflector& r);
};

/// One named animation: its timelines and its duration (the time of its last key).
struct Animation {
    std::string name;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events; // in time order
    float duration = 0.0f;

    float Duration() const { return duration; }
    const std::string& Name() const { return name; }
    void Reflect(Engine::Reflector& r);
};

/// A figure's skeleton, loaded from content (see the top of this file). Lives for the whole run.
class SkeletonData : public Engine::Asset {
public:
    float defaultMix = 0.0f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData* DefaultSkin() const;
    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    /// The animation that fades a track out: no timelines, no duration.
    static const Animation& EmptyAnimation();

    void Reflect(Engine::Reflector& r) override;
    /// Resolves every name and checks every key; throws a ContentError naming the file, object and field.
    void OnLoaded() override;

private:
    void ResolveStructure(const std::string& file);
    void ResolveAnimation(const std::string& file, std::size_t index);
    bool SkinHasAttachment(int slotIndex, std::string_view name) const;
};

} // namespace Skeletal
