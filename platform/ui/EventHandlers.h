/*
 * Declares one small interface per kind of interface event, so a component opts in to an event by
 * inheriting its interface. Pointer events carry pointer data, navigation moves carry axis data,
 * and the remaining events carry only the base data. The data classes are merely forward-declared,
 * so implementing a handler here needs no event system header.
 */
#pragma once

// The interfaces through which components receive interface events. A component implements the ones it
// needs; the event system finds them on the objects it hits and calls them while they are enabled.

namespace Engine::UI {

class AxisEventData;
class BaseEventData;
class PointerEventData;

// The handlers inherit this virtually, so a component that implements several of them still has a
// single, unambiguous base.
class IEventSystemHandler {
public:
    // A virtual destructor makes the base polymorphic, which dynamic_cast needs to get from it to
    // a particular handler.
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    // Sent after the release, and only when press and release lead to the same click handler.
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    // Sent after any drop, so the dragged object can react to what the drop target did.
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& e) = 0;
};

} // namespace Engine::UI
