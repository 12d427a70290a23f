#pragma once

#include <optional>

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "framework/Runtime/Module.UI.Popup/Layer/Base/LayerPopupBase.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

namespace Engine::UI {
class Label;
}

namespace Brasko::Module::UI::Popup::Layer {

/// The single OK/NG dialog under the popup singleton: shown and hidden, never destroyed, and awaited for
/// the player's answer. It is never on the layer stack.
class LayerPopup_Modal : public Base::LayerPopupBase {
public:
    enum class Result : int { OK = 0, NG = 1, Exception = -1 };

    Engine::Ref<Engine::UI::Label> titleLabel;
    Engine::Ref<Engine::UI::Label> descLabel;
    Engine::Ref<Engine::UI::Label> okButton;
    Engine::Ref<Engine::UI::Label> ngButton;

    /// Shows the modal with the option's texts; the answer completes when a button is pressed, or with
    /// Exception when the modal is re-opened or disabled first.
    Tasks::Task<Result> Open(const Data::ModalOpenOption& option);
    using Base::LayerPopupBase::Open;
    /// Bound to the OK (0) and NG (1) buttons in scene data.
    void OnClickResult(int result);
    bool HasPendingAnswer() const { return _ucs.has_value() && !_ucs->IsCompleted(); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnDisable() override;

private:
    static void ApplyText(Engine::UI::Label* label, const std::string& text, bool useLocale);
    void Answer(Result result);

    std::optional<Tasks::CompletionSource<Result>> _ucs;
};

} // namespace Brasko::Module::UI::Popup::Layer
