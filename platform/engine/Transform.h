#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

/// Position, rotation and scale of an object, local to its parent, and the parent/child links (which the
/// game objects hold; the transform is their view). Every object has exactly one transform; adding a
/// subclass (a RectTransform) replaces it, keeping the links and the local pose.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 Position() const;
    void SetPosition(Vector3 p);

    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    /// The world scale, ignoring rotation between the axes.
    Vector3 LossyScale() const;

    Transform* Parent() const;
    /// With worldPositionStays the world position, rotation and scale are kept; otherwise the local ones.
    /// A parent inside this transform's own subtree is refused (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;
    /// The descendant at a slash-separated path of names ("Panel/Undo"), or null.
    Transform* Find(std::string_view path) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    /// Moves by `delta` in world space.
    void Translate(Vector3 delta);

    void Reflect(Reflector& r) override;
    /// Takes over another transform's local pose; used when a subclass replaces a plain transform.
    virtual void CopyPoseFrom(const Transform& other);

protected:
    /// Called after the parent changed; subclasses re-layout here.
    virtual void OnParentChanged() {}
    friend class GameObject;

private:
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
};

} // namespace Engine
