/*
 * Keeps a list of the enabled layout groups and runs the layout over them and the size fitters.
 * Groups add themselves in OnEnable and leave in OnDisable, and RebuildAll walks the list by depth
 * in the hierarchy. Children, AlignmentFactor and Place are the shared tools with which a derived
 * group's Arrange can position its children.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {

std::vector<LayoutGroup*>& Registry() {
    // Created on first use, so the list exists whenever the first group registers.
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const GameObject* o) {
    int depth = 0;
    for (const GameObject* p = o->Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

template <class T> std::vector<T*> ByDepth(const std::vector<T*>& all, bool deepestFirst) {
    std::vector<T*> live;
    for (T* c : all)
        if (c->IsActiveAndEnabled())
            live.push_back(c);
    // The sort is stable, so components at equal depth keep their order in the list.
    std::stable_sort(live.begin(), live.end(), [deepestFirst](T* a, T* b) {
        int da = Depth(a->GetGameObject()), db = Depth(b->GetGameObject());
        return deepestFirst ? da > db : da < db;
    });
    return live;
}

} // namespace

void RectOffset::Reflect(Reflector& r) {
    r.Field("left", left);
    r.Field("right", right);
    r.Field("top", top);
    r.Field("bottom", bottom);
}

void LayoutGroup::RebuildAll() {
    // Sizes are settled before positions. Inner fitters run before the outer ones that may depend
    // on them, and outer groups run before the inner ones whose rectangles they may change.
    for (ContentSizeFitter* fitter : ByDepth(ContentSizeFitter::All(), true))
        fitter->SetLayout();
    for (LayoutGroup* group : ByDepth(Registry(), false))
        group->Arrange();
}

void LayoutGroup::OnEnable() {
    Registry().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(Registry(), this);
}

RectTransform* LayoutGroup::OwnRect() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const GameObject* o = GetGameObject();
    for (int i = 0; i < o->ChildCount(); ++i) {
        const GameObject* child = o->GetChild(i);
        // Looks at the child's own flag only, so an inactive ancestor does not empty the list.
        if (!child->ActiveSelf())
            continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child->GetTransform()))
            out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::AlignmentFactor() const {
    // Relies on the enum running row by row with three columns: MiddleRight is 5, so column 2
    // gives 1 and row 1 gives 0.5.
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    Vector2 pivot = child.Pivot();
    // With both anchors on one point the anchor span is zero, so the size delta is the child's
    // full size. The anchored position refers to the pivot, with y up: a top-left of (10, 20), a
    // size of (100, 40) and a centred pivot give (60, -40).
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

void LayoutGroup::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("padding", padding);
    r.Field("childAlignment", childAlignment);
}

} // namespace Engine::UI
