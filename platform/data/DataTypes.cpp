// Content names of the data layer's own asset classes.
#include "platform/data/Prefab.h"
#include "platform/data/TypeRegistry.h"

ENGINE_REGISTER(Engine::Prefab);
