// Content names of the engine's own classes.
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER(Engine::Transform);
ENGINE_REGISTER(Engine::Prefab);
