/*
 * Registers the pool type; all its behaviour comes from the SimplePoolT template.
 */
#include "framework/Runtime/Utility/Pooling/SimplePool_RectTransform.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility::Pooling {

ENGINE_REGISTER(SimplePool_RectTransform);

} // namespace Brasko::Utility::Pooling
