#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

/// A value between minValue and maxValue shown by a fill rectangle (stretched from the start edge to the
/// value) and a handle rectangle (placed at the value), both anchored in their parents. Pressing the
/// slider moves the value to the pointer (or, on the handle, keeps the grip where it was taken) and
/// dragging follows it; left/right (or up/down, along the slider's direction) step it by a tenth of the
/// range, or by 1 with whole numbers. onValueChanged is raised once for each change of the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float Value() const;
    /// Clamps (and rounds with whole numbers), shows, and raises onValueChanged when the value changed.
    void SetValue(float v);
    /// The same without the event, for code that mirrors a value from elsewhere.
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction d);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void Reflect(Reflector& r) override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    int Axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    /// The rectangle the value spans: the handle's parent, else the fill's parent.
    RectTransform* TrackRect() const;
    void UpdateDrag(const PointerEventData& e);
    float StepSize() const;

    float grabOffset_ = 0.0f; // where on the handle the press took it, along the axis
};

} // namespace Engine::UI
