/*
 * Writes a text to a label and then activates the object, in one call that events can bind to.
 */
#include "framework/Runtime/Utility/SimpleLabelObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleLabelObject);

void SimpleLabelObject::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("label", label);
    r.Method("SetActive", &SimpleLabelObject::SetActive);
}

// The text is set before activation, so the object does not appear with its old text. Without a
// label the object is still activated.
void SimpleLabelObject::SetActive(const std::string& text) {
    if (auto* l = label.Get())
        l->SetText(text);
    GetGameObject()->SetActive(true);
}

} // namespace Brasko::Utility
