/*
 * Runs a drop-down choice: it keeps the chosen index within the options, mirrors it in the
 * caption, and builds the open list on demand. Opening creates a blocker and a copy of the
 * template, fills the copy with one row per option and then switches it on. Choosing a row stores
 * the value and closes the list, and so do the blocker and a cancel, without a new value. The
 * references to the list and blocker are the open state, and the listener subscriptions last as
 * long as one opening, so every way of closing goes through Hide.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Engine::UI {

ENGINE_REGISTER(Dropdown);

namespace {

// The child indices from `root` down to `object`; empty when `object` is not below `root`.
std::vector<int> PathBelow(const GameObject* root, const GameObject* object) {
    // Walks upwards collecting the index of each step, then reverses the result. If object is
    // child 2 of child 0 of root, the walk collects 2, 0 and the path is 0, 2. The result is also
    // empty when object is root itself.
    std::vector<int> path;
    for (const GameObject* o = object; o && o != root; o = o->Parent()) {
        const GameObject* parent = o->Parent();
        if (!parent)
            return {};
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i) == o)
                path.push_back(i);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

GameObject* Follow(GameObject* root, const std::vector<int>& path) {
    // Replays a path from PathBelow in another copy of the same hierarchy. An empty path gives
    // root itself, and a path that does not fit gives null.
    GameObject* o = root;
    for (int i : path) {
        if (!o || i >= o->ChildCount())
            return nullptr;
        o = o->GetChild(i);
    }
    return o;
}

} // namespace

void Dropdown::OptionData::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("image", image);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The template is only a pattern to copy, so it is kept hidden while the dropdown is in use.
    if (RectTransform* t = templateRect.Get())
        t->GetGameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the template's parent, not under the dropdown, so they would
    // not necessarily vanish with it.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    // With three options, 7 becomes 2 and -1 becomes 0. With no options the inner max keeps the
    // upper bound at 0, since clamp must not be given a bound below its lower one.
    int next = std::clamp(v, 0, std::max(last, 0));
    bool changed = next != value;
    // The value and caption are updated before the event is raised, so listeners already see the
    // new choice.
    value = next;
    RefreshShownValue();
    if (changed && notify)
        onValueChanged.Invoke(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The value is reset directly, so clearing the options does not raise onValueChanged.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The value can be outside the options, for example 0 with an empty list, and then the caption
    // is blanked and its image hidden.
    const OptionData* chosen =
        value >= 0 && value < static_cast<int>(options.size()) ? &options[value] : nullptr;
    if (Label* caption = captionText.Get())
        caption->SetText(chosen ? chosen->text : "");
    if (Image* image = captionImage.Get()) {
        image->SetSprite(chosen ? chosen->image : nullptr);
        image->SetEnabled(chosen && chosen->image);
    }
}

GameObject* Dropdown::MakeBlocker(GameObject* parent) {
    GameObject* blocker = GameObject::Create("Blocker", parent);
    auto* rt = blocker->AddComponent<RectTransform>();
    auto* parentRect = dynamic_cast<RectTransform*>(parent->GetTransform());
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>(true);
    auto* canvasRect = canvas ? dynamic_cast<RectTransform*>(canvas->GetTransform()) : nullptr;
    if (parentRect && canvasRect) {
        // Covers the whole canvas, placed from the canvas's corners in the parent's space.
        Vector3 corners[4];
        canvasRect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so together they span the canvas in the
        // parent's space.
        Vector2 lo = parentRect->InverseTransformPoint(corners[0]).ToVector2();
        Vector2 hi = parentRect->InverseTransformPoint(corners[2]).ToVector2();
        Rect pr = parentRect->GetRect();
        rt->SetPivot({0, 0});
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(hi - lo);
        // With pivot and anchors at zero, the position counts from the parent's lower corner
        // rather than its origin. If lo.x is -400 and the parent's XMin is -100, the position is
        // -300.
        rt->SetAnchoredPosition(lo - Vector2{pr.XMin(), pr.YMin()});
    }
    auto* image = blocker->AddComponent<Image>();
    image->SetColor({0, 0, 0, 0});
    auto* button = blocker->AddComponent<Button>();
    // Keeps keyboard and gamepad navigation from landing on the invisible button.
    button->navigation.mode = Navigation::Mode::None;
    itemListeners_.push_back(button->onClick.AddListener(*this, [this] { Hide(); }));
    return blocker;
}

void Dropdown::FillList(GameObject* list) {
    Label* sourceLabel = itemText.Get();
    GameObject* templateObject = templateRect->GetGameObject();
    // itemText points into the template, so its path is replayed in the copy to find the matching
    // label there.
    GameObject* label =
        sourceLabel ? Follow(list, PathBelow(templateObject, sourceLabel->GetGameObject())) : nullptr;
    Toggle* item = label ? label->GetComponentInParent<Toggle>(true) : nullptr;
    if (!item) {
        Log::Error("Dropdown " + GetGameObject()->Name() +
                   ": the template has no toggle above its item text");
        return;
    }
    auto* itemRect = dynamic_cast<RectTransform*>(item->GetTransform());
    auto* itemParent = item->GetTransform()->Parent();
    // Paths are taken relative to the item, so the same path finds the label in every row cloned
    // from it.
    std::vector<int> labelPath = PathBelow(item->GetGameObject(), label);
    Image* sourceImage = itemImage.Get();
    GameObject* imageObject =
        sourceImage ? Follow(list, PathBelow(templateObject, sourceImage->GetGameObject())) : nullptr;
    // An empty path can mean either no image or an image on the item itself, which is why the loop
    // tests imageObject before following it.
    std::vector<int> imagePath =
        imageObject ? PathBelow(item->GetGameObject(), imageObject) : std::vector<int>{};
    float height = itemRect ? itemRect->GetRect().height : 0.0f;
    Vector2 first = itemRect ? itemRect->AnchoredPosition() : Vector2{};
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        // The copied template item becomes the first row, and the others are cloned from it.
        // Clones start with the first row's contents, so each pass has to set name, position,
        // text, image and toggle state.
        GameObject* row = i == 0 ? item->GetGameObject() : Instantiate(item->GetGameObject(), itemParent);
        row->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        // With a height of 20 and a first row at y = -10, the third row goes to -50.
        if (auto* rt = dynamic_cast<RectTransform*>(row->GetTransform()))
            rt->SetAnchoredPosition(first - Vector2{0.0f, height * static_cast<float>(i)});
        if (GameObject* text = Follow(row, labelPath))
            if (auto* l = text->GetComponent<Label>())
                l->SetText(options[i].text);
        if (GameObject* picture = imageObject ? Follow(row, imagePath) : nullptr)
            if (auto* image = picture->GetComponent<Image>()) {
                image->SetSprite(options[i].image);
                image->SetEnabled(options[i].image != nullptr);
            }
        auto* toggle = row->GetComponent<Toggle>();
        // Marking the current choice is not a user action, so it must not raise the toggle's
        // event.
        toggle->SetIsOnWithoutNotify(i == value);
        itemListeners_.push_back(
            toggle->onValueChanged.AddListener(*this, [this, i](bool) { OnSelectItem(i); }));
    }
    // The template item is still in the copy when there are no options, so it is hidden instead of
    // showing its sample text.
    if (options.empty())
        item->GetGameObject()->SetActive(false);
    // Room for at least one row is kept, so an empty list does not collapse to zero height.
    if (auto* content = dynamic_cast<RectTransform*>(itemParent); content && height > 0.0f)
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           height *
                                               static_cast<float>(std::max<std::size_t>(options.size(), 1)));
}

void Dropdown::Show() {
    RectTransform* t = templateRect.Get();
    // An open list is left as it is, so a second click or submit does not stack another list and
    // blocker.
    if (IsExpanded() || !t || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Transform* parent = t->Parent();
    // Shares the list's parent and is made before it, because the blocker belongs behind the list.
    blocker_ = MakeBlocker(parent ? parent->GetGameObject() : GetGameObject());
    GameObject* list = Instantiate(t->GetGameObject(), parent);
    list->SetName("Dropdown List");
    list_ = list;
    FillList(list);
    // The copy is switched on only after its rows are filled, since the template was switched off
    // in OnEnable.
    list->SetActive(true);
    // Keys and gamepads start from the chosen item.
    if (EventSystem* system = EventSystem::Current())
        for (auto* toggle : list->GetComponentsInChildren<Toggle>())
            if (toggle->IsOn())
                system->SetSelectedGameObject(toggle->GetGameObject());
}

void Dropdown::Hide() {
    itemListeners_.clear();
    for (GameObject* o : {list_.Get(), blocker_.Get()})
        if (o) {
            // Switching off comes before Destroy, so both stop showing here and do not depend on
            // when the destruction takes place.
            o->SetActive(false);
            Destroy(o);
        }
    // Dropping the references makes IsExpanded false at once, so Show can open a new list. Hide
    // can also be called when nothing is open.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnSelectItem(int index) {
    // The value is set while the list is still open, so onValueChanged listeners run before it
    // closes. Picking the current option closes the list without raising the event.
    SetValue(index);
    Hide();
    Select();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left)
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    // The content name differs from the member name because template is a C++ keyword.
    r.Field("template", templateRect);
    r.Field("captionText", captionText);
    r.Field("captionImage", captionImage);
    r.Field("itemText", itemText);
    r.Field("itemImage", itemImage);
    r.Field("options", options);
    r.Field("value", value);
    r.Field("onValueChanged", onValueChanged);
    r.Method("SetValue", &Dropdown::SetValue);
    r.Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify);
    r.Method("Show", &Dropdown::Show);
    r.Method("Hide", &Dropdown::Hide);
}

} // namespace Engine::UI
