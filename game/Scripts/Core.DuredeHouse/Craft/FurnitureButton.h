#pragma once

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/EventHandlers.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class ScrollRect;
} // namespace Engine::UI
namespace Brasko::Utility {
class CustomButton;
}
namespace Brasko::Module::Localization::Helper {
class LocalizedLabel;
}
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Core::DuredeHouse::Craft {

namespace Scriptable {
class SO_FurnitureData;
class SO_FurnitureStateOption;
} // namespace Scriptable

class CraftSystem;

/// One entry of the craft menu: shows a piece in its state's look, places or unplaces a crafted piece,
/// asks to craft an earned one, and hands drags and wheel steps on to the list's scroll view so that the
/// list scrolls across its entries. Selection and deselection stand for its focus.
class FurnitureButton : public Engine::Behaviour,
                        public Engine::UI::IBeginDragHandler,
                        public Engine::UI::IDragHandler,
                        public Engine::UI::IEndDragHandler,
                        public Engine::UI::IScrollHandler,
                        public Engine::UI::ISelectHandler,
                        public Engine::UI::IDeselectHandler {
public:
    using Data = Scriptable::SO_FurnitureData;
    using State = Enum::FurnitureState;

    Engine::Ref<Brasko::Utility::CustomButton> btn;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::Image> outlineImg;
    Engine::Ref<Engine::UI::Image> upperImg;
    Engine::Ref<Engine::UI::Image> midLineImg;
    Engine::Ref<Engine::UI::Image> lowerImg;
    Engine::Ref<Engine::GameObject> checkMark;
    Engine::Ref<Engine::UI::Image> previewImg;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> nameLabel;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> stateLabel;
    const Scriptable::SO_FurnitureStateOption* stateOption = nullptr;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* clickSfx = nullptr;

    const Data* GetData() const { return data_; }
    State GetState() const { return state_; }
    CraftSystem* System() const { return system_.Get(); }

    void Initialize(CraftSystem* system, const Data* data, State state);
    /// Places, unplaces or asks to craft the piece, by its state.
    void OnClick();
    void OnFocus(bool enable);
    /// Ends the entry's selection effects at once.
    void CompleteAnim() {}
    /// Negative when this entry comes first: active ones, then the state's rank, then the piece's rank.
    int CompareTo(const FurnitureButton& other) const;

    virtual void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    virtual void OnDrag(Engine::UI::PointerEventData& e) override;
    virtual void OnEndDrag(Engine::UI::PointerEventData& e) override;
    virtual void OnScroll(Engine::UI::PointerEventData& e) override;
    void OnSelect(Engine::UI::BaseEventData& e) override;
    void OnDeselect(Engine::UI::BaseEventData& e) override;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    Tasks::Task<void> AskToCraft();
    int StateRank() const;

    Engine::Ref<CraftSystem> system_;
    const Data* data_ = nullptr;
    State state_ = State::NotEarned;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect_;
};

} // namespace Tovrin::Core::DuredeHouse::Craft
