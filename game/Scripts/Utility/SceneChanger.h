#pragma once

#include "platform/engine/Asset.h"

namespace Tovrin::Utility {

/// A data asset with nothing in it; content may name it where a scene change is meant.
class SceneChanger : public Engine::Asset {};

} // namespace Tovrin::Utility
