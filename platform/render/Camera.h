#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

/// How renderers at the same sorting order are ordered by distance.
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };
enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

/// Looks along its transform's forward axis (+z) from its position. Screen points are pixels with the
/// origin at the bottom left; viewport points are 0..1 over the camera's viewport rectangle; the z of a
/// screen or viewport point is the distance in front of the camera.
class Camera : public Behaviour {
public:
    /// The enabled camera tagged "MainCamera" (lowest depth first), else none.
    static Camera* Main();
    /// Every enabled camera on an active object, lowest depth first.
    static std::vector<Camera*> AllCameras();

    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the camera through a screen point: origin on the near plane and a unit direction.
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    /// The distance used to order renderers of equal sorting order: larger is farther, drawn first.
    float SortDepth(Vector3 world) const;
    TransparencySortMode EffectiveSortMode() const;

    void Reflect(Reflector& r) override;

    // Serialized fields.
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = -1;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    Vector3 transparencySortAxis{0.0f, 0.0f, 1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
