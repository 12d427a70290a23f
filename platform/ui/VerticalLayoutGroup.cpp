/*
 * Registers the column layout group; its layout comes from the base class.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace Engine::UI {

ENGINE_REGISTER(VerticalLayoutGroup);

} // namespace Engine::UI
