/*
 * Registers the type; the layout itself comes from the base class.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace Engine::UI {

ENGINE_REGISTER(HorizontalLayoutGroup);

} // namespace Engine::UI
