// Content names of the shared variable and event assets.
#include "platform/engine/TypeRegistry.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"

// Each template instance is registered under a plain name, because content refers to the type by
// that string. Changing a string breaks the content that uses it, even though the code still
// compiles.
ENGINE_REGISTER_AS(Shared::BoolVariable, "BoolVariable");
ENGINE_REGISTER_AS(Shared::IntVariable, "IntVariable");
ENGINE_REGISTER_AS(Shared::FloatVariable, "FloatVariable");
ENGINE_REGISTER_AS(Shared::StringVariable, "StringVariable");
ENGINE_REGISTER_AS(Shared::Vector2Variable, "Vector2Variable");
ENGINE_REGISTER_AS(Shared::Vector3Variable, "Vector3Variable");
// Events are registered apart from variables because they hold listeners but no value.
ENGINE_REGISTER_AS(Shared::VoidEvent, "VoidEvent");
ENGINE_REGISTER_AS(Shared::BoolEvent, "BoolEvent");
ENGINE_REGISTER_AS(Shared::IntEvent, "IntEvent");
ENGINE_REGISTER_AS(Shared::FloatEvent, "FloatEvent");
ENGINE_REGISTER_AS(Shared::StringEvent, "StringEvent");
ENGINE_REGISTER_AS(Shared::Vector2Event, "Vector2Event");
ENGINE_REGISTER_AS(Shared::Vector3Event, "Vector3Event");
