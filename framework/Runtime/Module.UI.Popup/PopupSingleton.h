#pragma once

#include <any>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Modal.h"
#include "platform/shared/Variable.h"
#include "platform/tasks/Task.h"

namespace Engine {
class Transform;
}

namespace Brasko::Module::UI::Popup {

/// Owns the popup canvas: a stack of layer popups (copies of templates) and the OK/NG modal above them,
/// with the dim directly beneath the topmost one. While any popup is open the pause flag is set.
class PopupSingleton : public Core::MonoSingleton<PopupSingleton> {
public:
    Shared::BoolVariable* isPaused = nullptr;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::Transform> dim;
    Engine::Ref<Layer::LayerPopup_Modal> modalPopup;

    /// Opens a copy of `popupTemplate`; false when the modal shows or a single-instance copy is open.
    bool OpenLayer(Layer::Base::LayerPopupBase* popupTemplate, const std::any& param = {});
    /// Closes that open copy; false when it is not open.
    bool CloseLayer(Layer::Base::LayerPopupBase* target);
    bool CloseLastLayer();
    /// The player's answer; Exception at once when the modal already shows.
    Tasks::Task<Layer::LayerPopup_Modal::Result> OpenModal(Data::ModalOpenOption option);
    /// Hides the modal (the modal calls it after an answer).
    void CloseModal();
    bool IsModalActive() const;
    int LayerCount() const { return static_cast<int>(layerPopups.size()); }
    /// The open copies, bottom first.
    const std::vector<Engine::Ref<Layer::Base::LayerPopupBase>>& Layers() const { return layerPopups; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;

private:
    void AfterClose();
    void SetPaused(bool paused);
    void ShowCanvas(bool shown);
    void PlaceDimBeneath(Engine::Transform* top);
    static Tasks::Task<void> DelayedUnpause(Engine::Ref<PopupSingleton> self, Shared::BoolVariable* flag,
                                            int owner);

    std::vector<Engine::Ref<Layer::Base::LayerPopupBase>> layerPopups;
};

} // namespace Brasko::Module::UI::Popup
