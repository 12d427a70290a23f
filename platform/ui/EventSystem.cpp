/*
 * Turns raw pointer, scroll and navigation input into handler calls on interface objects, and
 * tracks the current selection. Pointer calls first go through PointerMove, which casts one ray,
 * updates what is hovered and copies the result to the data of every button, so presses and
 * releases act on a fresh hit. Each button keeps its own press, drag and click state between
 * PointerDown and PointerUp. Navigation calls ignore the pointer and go to the selected object.
 * Enabled systems are kept in a list, and the earliest active one is the current one.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace Engine::UI {

ENGINE_REGISTER(EventSystem);

namespace {

constexpr double DoubleClickSeconds = 0.3;
// Selection handlers may select again; a loop of them must still end.
constexpr int MaxNestedSelections = 8;

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Overlays are above every camera; camera canvases follow their camera's depth, then their sort order.
bool DrawnAbove(Canvas* a, Canvas* b) {
    Camera* ca = a->EventCamera();
    Camera* cb = b->EventCamera();
    // Exactly one of the two has no camera, and that one is the overlay and comes first.
    if ((ca == nullptr) != (cb == nullptr))
        return ca == nullptr;
    if (ca && cb && ca->depth != cb->depth)
        return ca->depth > cb->depth;
    return a->SortingOrder() > b->SortingOrder();
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Finds the nearest shared ancestor, counting the objects themselves: for a parent and its
    // child it is the parent. A null argument, or objects in separate trees, gives null.
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

GameObject* BaseEventData::SelectedObject() const {
    return eventSystem_ ? eventSystem_->CurrentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::Current() {
    // Systems are listed in the order enabled, so a second one takes over only when the first is
    // disabled or inactive.
    for (EventSystem* s : Registry())
        if (s->IsActiveAndEnabled())
            return s;
    return nullptr;
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
    // Enabling starts every pointer record afresh, so a press or hover left from before a disable
    // is forgotten.
    for (auto& b : buttons_)
        b = PointerEventData(this);
    buttons_[1].button = PointerButton::Right;
    buttons_[2].button = PointerButton::Middle;
    // Hover has its own record because enter, exit and scroll belong to no button.
    hover_ = PointerEventData(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
}

void EventSystem::Start() {
    // A selection made before Start takes precedence over the configured first object.
    if (!selected_.Get() && firstSelected.Get())
        SetSelectedGameObject(firstSelected.Get());
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object)
        return;
    if (selectingDepth_ >= MaxNestedSelections) {
        Log::Error("EventSystem: selections keep selecting other objects; giving up");
        return;
    }
    ++selectingDepth_;
    BaseEventData data(this);
    GameObject* old = selected_.Get();
    // The new selection is stored before any handler runs, so handlers that ask for the current
    // selection see the new object, and a nested call compares against it.
    selected_ = object;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // A deselect handler may already have selected something else; the newest choice stands.
    if (object && selected_.Get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    --selectingDepth_;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    // Canvases are brought up to date first, so hits are tested against the current layout.
    Canvas::UpdateAll();
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // A stable sort keeps canvases that tie on camera, depth and sorting order in the order
    // RootCanvases gave them.
    std::stable_sort(canvases.begin(), canvases.end(), DrawnAbove);
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : canvases) {
        auto items = canvas->CollectItems();
        Camera* camera = canvas->EventCamera();
        // Items are walked from last to first so that the topmost comes first in the result, which
        // is what TopHit relies on.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            const auto& item = items[i];
            Graphic* g = item.graphic;
            if (!item.blocksRaycasts || !g->raycastTarget || !g->IsActiveAndEnabled())
                continue;
            // A graphic under a mask can only be hit inside the mask, even where its own shape
            // reaches further.
            if (item.mask && !item.mask->Contains(screenPosition, camera))
                continue;
            if (g->HitTest(screenPosition, camera))
                hits.push_back({Ref<GameObject>(g->GetGameObject()), g, canvas, canvas->SortingOrder(), i,
                                screenPosition});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Before the first pointer movement there is no position to test, so the answer is false.
    return hasPosition_ && !RaycastAll(lastPosition_).empty();
}

GameObject* EventSystem::TopHit(Vector2 position, RaycastResult& hit) {
    auto hits = RaycastAll(position);
    hit = hits.empty() ? RaycastResult{} : hits.front();
    // The position is filled in even when nothing was hit, so handlers can rely on it.
    hit.screenPosition = position;
    return hit.gameObject.Get();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // Moving within the same object sends neither exit nor enter.
    if (oldEnter == newEnter)
        return;
    // Ancestors shared by both objects are not told. Moving from A/B/C to A/D sends exit to C and
    // B and enter to D, while A stays hovered throughout.
    GameObject* root = CommonRoot(oldEnter, newEnter);
    for (GameObject* o = oldEnter; o && o != root; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // References to objects that no longer exist are removed in the same pass.
        std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o || !r.Get(); });
    }
    // Set between the two loops, so exit handlers still see the old object and enter handlers see
    // the new one.
    data.pointerEnter = newEnter;
    for (GameObject* o = newEnter; o && o != root; o = o->Parent()) {
        data.hovered.emplace_back(o);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag)
        return;
    float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) from the press
    // gives 100 against 100 and starts the drag. Once started, the drag goes on even if the
    // pointer returns to the press point.
    if (!data.dragging && (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Dragging something else than what took the press ends that press without a click.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            // Cleared so that PointerUp does not send this object a second release.
            data.pointerPress = nullptr;
        }
    }
    // The target is read again because a handler above may have cleared it. The move that starts a
    // drag also delivers its first OnDrag.
    if (data.dragging && data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerMove(Vector2 position) {
    // The first known position has nothing to compare with, so it counts as no movement.
    Vector2 delta = hasPosition_ ? position - lastPosition_ : Vector2{};
    lastPosition_ = position;
    hasPosition_ = true;
    RaycastResult hit;
    GameObject* over = TopHit(position, hit);
    hover_.position = position;
    hover_.delta = delta;
    hover_.pointerCurrentRaycast = hit;
    HandleEnterExit(hover_, over);
    // Every button gets the same hit and hover state, so the ray is cast and enter and exit are
    // sent once per move, not once per button.
    for (auto& data : buttons_) {
        data.position = position;
        data.delta = delta;
        data.pointerCurrentRaycast = hit;
        data.pointerEnter = hover_.pointerEnter;
        data.hovered = hover_.hovered;
        // A press or release at the pointer's current place is no movement.
        if ((data.pointerPress.Get() || data.pointerDrag.Get()) && delta.SqrMagnitude() > 0.0f)
            ProcessDrag(data);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Pressing inside the selected object keeps the selection. Pressing elsewhere, including on
    // empty space, clears it, and a press handler may then select something new.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != selected_.Get())
        SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown(Vector2 position, PointerButton button) {
    // Moving first refreshes the hit and sends any enter or exit before the press.
    PointerMove(position);
    PointerEventData& data = Button(button);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.Reset();
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = {};
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still has to be remembered as pressed, or
    // PointerUp would never click it.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = Time::UnscaledTime();
    // The time runs from press to press and ignores time scaling. Presses on one object at 1.0,
    // 1.2 and 1.6 seconds count as 1, 2 and 1, as the last gap is over 0.3. The OnPointerDown
    // handlers have already run by this point.
    bool repeat = pressed && pressed == data.lastPress.Get() && now - data.clickTime < DoubleClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = over;
    // This only names a candidate. The drag begins in ProcessDrag once the pointer has moved far
    // enough.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::PointerUp(Vector2 position, PointerButton button) {
    // The move to the release point can itself start or continue a drag, so it comes before the
    // release is handled.
    PointerMove(position);
    PointerEventData& data = Button(button);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = data.pointerPress.Get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Pressing one button and releasing over another gives different targets and therefore no
    // click. Click and drop exclude each other: a drop is considered only when no click was sent.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (data.pointerDrag.Get() && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    // The drag ends after the drop, and both handlers still find pointerDrag and dragging set.
    // These are cleared only afterwards, ready for the next press.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::Click(Vector2 position, PointerButton button) {
    PointerDown(position, button);
    PointerUp(position, button);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    PointerMove(position);
    // Scrolling uses the hover record, so it leaves the press state of the buttons untouched.
    hover_.scrollDelta = delta;
    GameObject* over = hover_.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(hover_); });
}

void EventSystem::Move(MoveDirection direction) {
    GameObject* target = selected_.Get();
    // Navigation needs a selected object to start from, so without one the move is dropped.
    if (!sendNavigationEvents || !target)
        return;
    AxisEventData data(this);
    data.moveDir = direction;
    // The table is indexed by the enum's value, so its order must follow MoveDirection: value 0
    // gives (-1, 0) and value 4 gives no movement.
    static constexpr Vector2 Vectors[5] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
    data.moveVector = Vectors[static_cast<int>(direction)];
    ExecuteEvents::Execute<IMoveHandler>(target, [&](IMoveHandler& h) { h.OnMove(data); });
}

void EventSystem::Submit() {
    BaseEventData data(this);
    // The event goes to the selected object itself, wherever the pointer is, and is dropped when
    // navigation events are turned off.
    if (GameObject* target = selected_.Get(); target && sendNavigationEvents)
        ExecuteEvents::Execute<ISubmitHandler>(target, [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
    BaseEventData data(this);
    if (GameObject* target = selected_.Get(); target && sendNavigationEvents)
        ExecuteEvents::Execute<ICancelHandler>(target, [&](ICancelHandler& h) { h.OnCancel(data); });
}

void EventSystem::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    // Only the settings are listed here. The selection, hover and button states belong to the
    // running session and are left out.
    r.Field("firstSelected", firstSelected);
    r.Field("pixelDragThreshold", pixelDragThreshold);
    r.Field("sendNavigationEvents", sendNavigationEvents);
}

} // namespace Engine::UI
