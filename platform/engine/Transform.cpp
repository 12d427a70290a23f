/*
 * Computes world position, rotation and scale on demand by walking the parent chain, and moves
 * objects about in the hierarchy. Only the local pose is stored, so a change to an ancestor shows
 * in its descendants at the next read and no cache needs updating. The world setters convert their
 * input into the parent's space and store the result. Links and sibling order live with the game
 * objects, so SetParent and SetSiblingIndex edit the owning container obtained through Lifecycle.
 */
#include "platform/engine/Transform.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine {
namespace {

// A zero divisor gives 0, so undoing a scale of 0 on a flattened axis yields a finite value
// instead of infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 Divide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

} // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

// World rotation is parent * local, so the local part is the parent's inverse times q, in that
// order; quaternion products do not commute.
void Transform::SetRotation(Quaternion q) {
    Transform* parent = Parent();
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * q : q;
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}
Vector3 Transform::LocalEulerAngles() const {
    return localRotation_.EulerAngles();
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = Parent(); t; t = t->Parent())
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

Transform* Transform::Parent() const {
    GameObject* go = GetGameObject();
    return go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
}

// An unchanged parent returns before the other checks, so the sibling position stays as it was and
// no hook runs.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (parent == Parent())
        return;
    // A cycle would make the loops that follow Parent() run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Transform.SetParent: \"" + go->Path() + "\" cannot go under its own descendant");
        return;
    }
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : go->GetScene();
    if (!go->Parent() && !go->GetScene()) {
        Log::Error("Transform.SetParent: \"" + go->Name() + "\" is detached; adopt it into a scene first");
        return;
    }
    // The world pose has to be read before the move, because these getters go through the parent
    // link that is about to change.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    bool wasAwake = go->IsLive() && go->ActiveInHierarchy();

    auto owned = Lifecycle::TakeFromContainer(go);
    Lifecycle::PutInContainer(std::move(owned), parent ? parent->GetGameObject() : nullptr, scene, -1);

    // The setters now resolve against the new parent. Scale is divided per axis: a world scale of
    // 6 under a parent whose lossy scale is 2 becomes a local 3.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Transform* p = Parent();
        localScale_ = p ? Divide(scale, p->LossyScale()) : scale;
    }
    OnParentChanged();
    // Only a change of the active state wakes or disables the tree; an object that was awake and
    // stays awake gets neither call. This comes after the pose is final and OnParentChanged has
    // run.
    bool isAwake = go->IsLive() && go->ActiveInHierarchy();
    if (wasAwake && !isAwake)
        Lifecycle::DisableTree(go);
    else if (!wasAwake && isAwake)
        Lifecycle::WakeTree(go);
}

int Transform::ChildCount() const {
    return GetGameObject()->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = GetGameObject()->GetChild(index);
    return child ? child->GetTransform() : nullptr;
}

// A detached object has no container to search and reports 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
    GameObject* go = GetGameObject();
    if (!go->Parent() && !go->GetScene())
        return 0;
    auto& list = Lifecycle::Container(go);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = GetGameObject();
    if (!go->Parent() && !go->GetScene())
        return;
    auto& list = Lifecycle::Container(go);
    int count = static_cast<int>(list.size());
    // Out-of-range values are clamped to the ends, which SetAsLastSibling relies on when it passes
    // a huge index.
    index = index < 0 ? 0 : (index >= count ? count - 1 : index);
    int current = GetSiblingIndex();
    if (current == index)
        return;
    // The index is the final position after removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D. The current index must be found before this move, since the search compares
    // pointers and the slot is null afterwards.
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor)
            return true;
    return false;
}

// Takes one name per pass: "Panel/Undo" looks for "Panel", then for "Undo" below it. The first
// sibling with a matching name wins and there is no backtracking into a later one of the same
// name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (int i = 0; i < t->ChildCount() && !next; ++i)
            if (t->GetChild(i)->GetGameObject()->Name() == name)
                next = t->GetChild(i);
        t = next;
    }
    return const_cast<Transform*>(t);
}

// Applies scale, then rotation, then translation at each level on the way up. With scale 2, no
// rotation and position (1,0,0) under no parent, (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = local;
    for (const Transform* t = this; t; t = t->Parent())
        v = t->localRotation_ * Vector3::Scale(t->localScale_, v) + t->localPosition_;
    return v;
}

// Undoes the outermost ancestor first through the recursion, then this level in reverse order:
// (7,0,0) minus (1,0,0), divided by 2, is (3,0,0) again.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* parent = Parent();
    Vector3 v = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(localRotation_) * (v - localPosition_), localScale_);
}

// Directions only rotate; position and scale have no effect, so the length is kept for unit
// rotations.
Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}
Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(Rotation()) * world;
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}
Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}
void Transform::Translate(Vector3 delta) {
    SetPosition(Position() + delta);
}

void Transform::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("position", localPosition_);
    r.Field("rotation", localRotation_);
    r.Field("scale", localScale_);
}

void Transform::CopyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

} // namespace Engine
