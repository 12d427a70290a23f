#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/ui/Selectable.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image;
class Label;
class RectTransform;
class Toggle;

/// A choice among rich-text options. The caption shows the chosen option. A click (or a submit) opens a
/// copy of the template, an inactive child holding one item: a toggle with the item label below it. The
/// copy gets one item per option, stacked downwards from the template item, the chosen one on, and the
/// item's parent grows to hold them (hang both from their parents' top edges to keep them in place); a
/// transparent blocker behind it covers the canvas and closes the list when clicked (so does a cancel).
/// Choosing an item sets the value and closes the list. onValueChanged is raised once for each change.
/// Option images show in captionImage and itemImage, which are hidden for options without one.
/// The list is drawn where the dropdown sits in the hierarchy, so a dropdown goes after what its list
/// may cover.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        const Sprite* image = nullptr;
        void Reflect(Reflector& r);
    };

    int Value() const { return value; }
    /// Clamps to the options, shows the caption, and raises onValueChanged when the value changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    const std::vector<OptionData>& Options() const { return options; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option's text in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

    void Reflect(Reflector& r) override;

    Ref<RectTransform> templateRect; // content name "template"
    Ref<Label> captionText;
    Ref<Image> captionImage; // shows the chosen option's image, when set
    Ref<Label> itemText;
    Ref<Image> itemImage; // in the template item: each option's image
    std::vector<OptionData> options;
    int value = 0;
    Event<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void OnSelectItem(int index);
    GameObject* MakeBlocker(GameObject* parent);
    void FillList(GameObject* list);

    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Subscription> itemListeners_;
};

} // namespace Engine::UI
