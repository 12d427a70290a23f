// Content names of the engine's own classes.
#include "platform/data/TypeRegistry.h"
#include "platform/engine/Transform.h"

ENGINE_REGISTER(Engine::Transform);
