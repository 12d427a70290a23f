/*
 * Adds the two stacking choices to what the base reflects; PopupSingleton reads them through the
 * virtual getters when it opens a layer.
 */
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Default.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::UI::Popup::Layer {

ENGINE_REGISTER(LayerPopup_Default);

void LayerPopup_Default::Reflect(Engine::Reflector& r) {
    LayerPopupBase::Reflect(r);
    r.Field("allowMultiInstance", allowMultiInstance);
    r.Field("hideOnLostFocus", hideOnLostFocus);
}

} // namespace Brasko::Module::UI::Popup::Layer
