/*
 * Names the fields that make up skeleton data, evaluates the curves between keys, and checks and
 * links the data once it is loaded. OnLoaded resolves the structure first and the animations after
 * it, turning bone, slot and event names into list indices and working out each animation's
 * duration. The first check that fails throws a ContentError with the file, the object and the
 * field. Lookups by name are linear searches that give -1 or null when nothing matches, and the
 * pointers they return point into the data's own lists.
 */
#include "platform/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/engine/ContentError.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace Skeletal {

ENGINE_REGISTER(Skeletal::SkeletonData);

void BoneData::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("parent", parent);
    r.Field("x", x);
    r.Field("y", y);
    r.Field("rotation", rotation);
    r.Field("scaleX", scaleX);
    r.Field("scaleY", scaleY);
}

void SlotData::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("bone", bone);
    r.Field("color", color);
    r.Field("attachment", attachment);
}

void RegionAttachment::Reflect(Engine::Reflector& r) {
    r.Field("slot", slot);
    r.Field("name", name);
    r.Field("sprite", sprite);
    r.Field("x", x);
    r.Field("y", y);
    r.Field("rotation", rotation);
    r.Field("scaleX", scaleX);
    r.Field("scaleY", scaleY);
    r.Field("width", width);
    r.Field("height", height);
    r.Field("color", color);
}

// Slot and name must both match, so different slots may use the same attachment name; the first
// match in list order wins. It relies on slotIndex, which ResolveStructure fills in.
const RegionAttachment* SkinData::Find(int slotIndex, std::string_view attachmentName) const {
    for (const auto& a : attachments)
        if (a.slotIndex == slotIndex && a.name == attachmentName)
            return &a;
    return nullptr;
}

void SkinData::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("attachments", attachments);
}

void EventData::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("int", intValue);
    r.Field("float", floatValue);
    r.Field("string", stringValue);
}

namespace {

// The ends are fixed, so s = 0 gives 0 and s = 1 gives 1 whatever the control values. With p1 = 0,
// p2 = 1 and s = 0.5 the terms are 0, 0.375 and 0.125, which add up to 0.5.
float Cubic(float p1, float p2, float s) {
    // Bezier from 0 to 1 with control values p1 and p2.
    float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

// The derivative of Cubic with respect to s, which Progress divides by in its Newton steps.
float CubicSlope(float p1, float p2, float s) {
    float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

} // namespace

// Turns t, the fraction of the time from this key to the next, into the fraction of the change in
// value. A stepped key stays at 0, holding its own value, and a key without a curve is linear. For
// a Bezier t must lie in [0, 1], because the search is bracketed there.
float KeyBase::Progress(float t) const {
    if (stepped)
        return 0.0f;
    if (!bezier)
        return t;
    // The four values are x1, y1, x2, y2: indices 0 and 2 shape time, 1 and 3 shape the value.
    const auto& c = *bezier;
    // Find the curve parameter whose x is t: Newton steps, with bisection where the slope flattens.
    float lo = 0.0f, hi = 1.0f, s = t;
    // CheckKeys keeps x1 and x2 in [0, 1], so x never falls as s grows and the sign of the error
    // tells which end of the bracket to move. The loop stops after 12 rounds even if the error is
    // still above the tolerance.
    for (int i = 0; i < 12; ++i) {
        float x = Cubic(c[0], c[2], s) - t;
        if (std::fabs(x) < 1e-6f)
            break;
        (x < 0.0f ? lo : hi) = s;
        float slope = CubicSlope(c[0], c[2], s);
        // A slope near 0 would send the Newton step far away or divide by zero, so the middle of
        // the bracket is used instead.
        float next = slope > 1e-4f ? s - x / slope : 0.5f * (lo + hi);
        // A step that leaves the bracket is replaced by its middle. With x1 = x2 = 0 and t =
        // 0.125, the first step from s = 0.125 leads to 2.75, so s becomes 0.5625, close to the
        // root at 0.5.
        s = (next <= lo || next >= hi) ? 0.5f * (lo + hi) : next;
    }
    // y1 and y2 are not limited, so the result may go below 0 or above 1 and overshoot the keys'
    // values.
    return Cubic(c[1], c[3], s);
}

void KeyBase::ReflectKey(Engine::Reflector& r) {
    r.Field("time", time);
    r.Field("stepped", stepped);
    r.Field("bezier", bezier);
}

void RotateKey::Reflect(Engine::Reflector& r) {
    ReflectKey(r);
    r.Field("angle", angle);
}

void VectorKey::Reflect(Engine::Reflector& r) {
    ReflectKey(r);
    r.Field("x", x);
    r.Field("y", y);
}

void ColorKey::Reflect(Engine::Reflector& r) {
    ReflectKey(r);
    r.Field("color", color);
}

void AlphaKey::Reflect(Engine::Reflector& r) {
    ReflectKey(r);
    r.Field("alpha", alpha);
}

// Unlike the keys above, this one has no curve fields, since names cannot be blended; draw order
// and event keys are the same.
void AttachmentKey::Reflect(Engine::Reflector& r) {
    r.Field("time", time);
    r.Field("name", name);
}

void DrawOrderKey::Reflect(Engine::Reflector& r) {
    r.Field("time", time);
    r.Field("order", order);
}

void EventKey::Reflect(Engine::Reflector& r) {
    r.Field("time", time);
    r.Field("name", name);
}

void BoneTimeline::Reflect(Engine::Reflector& r) {
    r.Field("bone", bone);
    r.Field("rotate", rotate);
    r.Field("translate", translate);
    r.Field("scale", scale);
}

void SlotTimeline::Reflect(Engine::Reflector& r) {
    r.Field("slot", slot);
    r.Field("color", color);
    r.Field("alpha", alpha);
    r.Field("attachment", attachment);
}

void Animation::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("bones", bones);
    r.Field("slots", slots);
    r.Field("drawOrder", drawOrder);
    r.Field("events", events);
}

void SkeletonData::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("defaultMix", defaultMix);
    r.Field("bones", bones);
    r.Field("slots", slots);
    r.Field("skins", skins);
    r.Field("events", events);
    r.Field("animations", animations);
}

// Gives the first exact match. For the lists that CheckNames has passed, that is also the only
// one.
template <class List> static int IndexOf(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    int i = IndexOf(skins, name);
    return i < 0 ? nullptr : &skins[static_cast<std::size_t>(i)];
}

// May be null, as no check demands a skin called "default"; Skeleton::GetAttachment allows for
// that.
const SkinData* SkeletonData::DefaultSkin() const {
    return FindSkin("default");
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int i = IndexOf(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    int i = IndexOf(events, name);
    return i < 0 ? nullptr : &events[static_cast<std::size_t>(i)];
}

// One shared instance, made on the first call and kept until the program ends, so references to it
// stay valid. It has no timelines and therefore changes nothing in a pose.
const Animation& SkeletonData::EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

// Looks through every skin, so a name found in just one of them passes the load checks. Under
// another skin Skeleton::GetAttachment can still return null for it, unless the default skin has
// it.
bool SkeletonData::SkinHasAttachment(int slotIndex, std::string_view name) const {
    return std::any_of(skins.begin(), skins.end(),
                       [&](const SkinData& s) { return s.Find(slotIndex, name) != nullptr; });
}

namespace {

// Names a list element in error messages: "bones" and 2 give "bones[2]".
std::string Item(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Names within one list must be unique and not empty.
template <class List>
void CheckNames(const std::string& file, const List& list, const char* listName, const char* what) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Tested before the duplicate check, so a second unnamed item is never reported as a
        // repeated name.
        if (list[i].name.empty())
            throw Engine::ContentError(file, Item(listName, i), "name",
                                       std::string("a ") + what + " needs a name");
        if (!seen.insert(list[i].name).second)
            throw Engine::ContentError(file, Item(listName, i), "name",
                                       "a second " + std::string(what) + " named \"" + list[i].name + "\"");
    }
}

// Keys rise strictly in time from 0; a curve is stepped or Bezier, not both, and a Bezier's x stays in [0,
// 1].
template <class Keys>
void CheckKeys(const std::string& file, const std::string& object, const std::string& field, const Keys& keys,
               bool strictlyRising = true) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto& key = keys[k];
        std::string at = field + "[" + std::to_string(k) + "]";
        // The finite test is needed because NaN compares false with everything and would pass the
        // test for negative times.
        if (!std::isfinite(key.time) || key.time < 0.0f)
            throw Engine::ContentError(file, object, at + ".time", "must be a time of 0 or more");
        // Times 0, 0.5, 0.5 are rejected by default, as two keys at one moment leave no span to
        // interpolate over; with strictlyRising false they pass, and only a step back in time
        // fails.
        if (k > 0 && (key.time < keys[k - 1].time || (strictlyRising && key.time == keys[k - 1].time)))
            throw Engine::ContentError(file, object, at + ".time", "keys must rise in time");
        // Decided at compile time, because key types without KeyBase need not have the stepped and
        // bezier members. The decay strips the const reference from key's type, without which the
        // base test would fail for every key.
        if constexpr (std::is_base_of_v<KeyBase, std::decay_t<decltype(key)>>) {
            if (key.stepped && key.bezier)
                throw Engine::ContentError(file, object, at + ".bezier",
                                           "a key is stepped or Bezier, not both");
            // Outside this range the curve's x could turn back, and one moment would have several
            // values; Progress counts on there being one. y1 and y2 stay free.
            if (key.bezier && ((*key.bezier)[0] < 0.0f || (*key.bezier)[0] > 1.0f ||
                               (*key.bezier)[2] < 0.0f || (*key.bezier)[2] > 1.0f))
                throw Engine::ContentError(file, object, at + ".bezier", "x1 and x2 must lie inside [0, 1]");
        }
    }
}

// The last key is the latest only because CheckKeys has run on the list before. An empty list
// gives 0, which leaves a maximum of times unchanged.
template <class Keys> float LastTime(const Keys& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

} // namespace

void SkeletonData::OnLoaded() {
    const std::string file = Path() + ".json";
    // Must come before the animations, which look up bones, slots and events by name and search
    // the skins by slot index.
    ResolveStructure(file);
    CheckNames(file, animations, "animations", "animation");
    for (std::size_t i = 0; i < animations.size(); ++i)
        ResolveAnimation(file, i);
}

// The order matters: names are checked before they are looked up, so each stands for one item, and
// slots are checked before the skins that refer to them.
void SkeletonData::ResolveStructure(const std::string& file) {
    if (bones.empty())
        throw Engine::ContentError(file, "", "bones", "a skeleton needs at least its root bone");
    if (!std::isfinite(defaultMix) || defaultMix < 0.0f)
        throw Engine::ContentError(file, "", "defaultMix", "must be 0 or more seconds");
    CheckNames(file, bones, "bones", "bone");
    CheckNames(file, slots, "slots", "slot");
    CheckNames(file, skins, "skins", "skin");
    CheckNames(file, events, "events", "event");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        auto& b = bones[i];
        if (i == 0 && !b.parent.empty())
            throw Engine::ContentError(file, Item("bones", i), "parent",
                                       "the first bone is the root: no parent");
        if (i == 0)
            continue;
        // A parent must be listed earlier, which rules out cycles and lets the skeleton place its
        // bones in one pass. Bone 2 naming itself or bone 3 is refused. An empty parent is found
        // nowhere and gives -1, so there can be no second root.
        b.parentIndex = IndexOf(bones, b.parent);
        if (b.parentIndex < 0 || b.parentIndex >= static_cast<int>(i))
            throw Engine::ContentError(file, Item("bones", i), "parent",
                                       "no bone \"" + b.parent + "\" listed before \"" + b.name + "\"");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].boneIndex = FindBone(slots[i].bone);
        if (slots[i].boneIndex < 0)
            throw Engine::ContentError(file, Item("slots", i), "bone",
                                       "no bone named \"" + slots[i].bone + "\"");
    }
    for (std::size_t s = 0; s < skins.size(); ++s) {
        for (std::size_t a = 0; a < skins[s].attachments.size(); ++a) {
            auto& att = skins[s].attachments[a];
            std::string field = Item("attachments", a);
            att.slotIndex = FindSlot(att.slot);
            if (att.slotIndex < 0)
                throw Engine::ContentError(file, Item("skins", s), field + ".slot",
                                           "no slot named \"" + att.slot + "\"");
            if (att.name.empty())
                throw Engine::ContentError(file, Item("skins", s), field + ".name",
                                           "an attachment needs a name");
            if (!att.sprite)
                throw Engine::ContentError(file, Item("skins", s), field + ".sprite",
                                           "an attachment needs a sprite");
            if (att.width < 0.0f || att.height < 0.0f)
                throw Engine::ContentError(file, Item("skins", s), field + ".width",
                                           "sizes must be 0 or more");
        }
    }
    // Has to follow the skins' loop, since SkinHasAttachment compares the slot indices assigned
    // there. An empty name means that the slot shows nothing in the setup pose.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].attachment.empty() && !SkinHasAttachment(static_cast<int>(i), slots[i].attachment))
            throw Engine::ContentError(file, Item("slots", i), "attachment",
                                       "no skin has an attachment \"" + slots[i].attachment +
                                           "\" for slot \"" + slots[i].name + "\"");
}

// Links one animation's timelines to the skeleton and sets its duration to the latest key time of
// them all. If the last rotate key is at 0.8 and the last event at 1.2, the duration is 1.2;
// without any keys it is 0.
void SkeletonData::ResolveAnimation(const std::string& file, std::size_t index) {
    Animation& anim = animations[index];
    const std::string object = Item("animations", index);
    float duration = 0.0f;
    for (std::size_t i = 0; i < anim.bones.size(); ++i) {
        auto& t = anim.bones[i];
        std::string field = Item("bones", i);
        t.boneIndex = FindBone(t.bone);
        if (t.boneIndex < 0)
            throw Engine::ContentError(file, object, field + ".bone", "no bone named \"" + t.bone + "\"");
        CheckKeys(file, object, field + ".rotate", t.rotate);
        CheckKeys(file, object, field + ".translate", t.translate);
        CheckKeys(file, object, field + ".scale", t.scale);
        // Read only after the three CheckKeys calls, which guarantee that the last key is the
        // latest.
        duration = std::max({duration, LastTime(t.rotate), LastTime(t.translate), LastTime(t.scale)});
    }
    for (std::size_t i = 0; i < anim.slots.size(); ++i) {
        auto& t = anim.slots[i];
        std::string field = Item("slots", i);
        t.slotIndex = FindSlot(t.slot);
        if (t.slotIndex < 0)
            throw Engine::ContentError(file, object, field + ".slot", "no slot named \"" + t.slot + "\"");
        CheckKeys(file, object, field + ".color", t.color);
        CheckKeys(file, object, field + ".alpha", t.alpha);
        CheckKeys(file, object, field + ".attachment", t.attachment);
        // An empty name needs no match in a skin; other names are checked here so that a misspelt
        // one fails at load and not during play.
        for (std::size_t k = 0; k < t.attachment.size(); ++k)
            if (!t.attachment[k].name.empty() && !SkinHasAttachment(t.slotIndex, t.attachment[k].name))
                throw Engine::ContentError(
                    file, object, field + ".attachment[" + std::to_string(k) + "].name",
                    "no skin has an attachment \"" + t.attachment[k].name + "\" for slot \"" + t.slot + "\"");
        duration = std::max({duration, LastTime(t.color), LastTime(t.alpha), LastTime(t.attachment)});
    }
    CheckKeys(file, object, "drawOrder", anim.drawOrder);
    for (std::size_t k = 0; k < anim.drawOrder.size(); ++k) {
        auto& key = anim.drawOrder[k];
        std::string field = "drawOrder[" + std::to_string(k) + "].order";
        // Cleared first so that resolving the same data again does not append to earlier indices.
        // A key with an empty order keeps slotOrder empty and skips the checks below.
        key.slotOrder.clear();
        if (key.order.empty())
            continue;
        // The right length, together with no unknown and no repeated name, makes the list a
        // permutation of the slots. With three slots, "a, b, a" has the right length but fails at
        // the second "a".
        if (key.order.size() != slots.size())
            throw Engine::ContentError(file, object, field, "must list every slot once");
        std::vector<bool> seen(slots.size(), false);
        for (const auto& name : key.order) {
            int s = FindSlot(name);
            if (s < 0 || seen[static_cast<std::size_t>(s)])
                throw Engine::ContentError(file, object, field,
                                           s < 0 ? "no slot named \"" + name + "\""
                                                 : "slot \"" + name + "\" twice");
            seen[static_cast<std::size_t>(s)] = true;
            // Keeps the listed order as indices: for slots a, b, c the order "c, a, b" becomes 2,
            // 0, 1.
            key.slotOrder.push_back(s);
        }
    }
    duration = std::max(duration, LastTime(anim.drawOrder));
    CheckKeys(file, object, "events", anim.events, false); // several events may share a moment
    for (std::size_t k = 0; k < anim.events.size(); ++k) {
        anim.events[k].eventIndex = IndexOf(events, anim.events[k].name);
        if (anim.events[k].eventIndex < 0)
            throw Engine::ContentError(file, object, "events[" + std::to_string(k) + "].name",
                                       "no event named \"" + anim.events[k].name + "\"");
    }
    // Events count as well, so one placed after the last pose key lengthens the animation and
    // still falls within it.
    anim.duration = std::max(duration, LastTime(anim.events));
}

} // namespace Skeletal
