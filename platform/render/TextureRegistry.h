#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Subscription.h"

namespace Engine {

/// Lets backends drop their uploaded copy of a texture when the texture goes away.
class TextureRegistry {
public:
    using Listener = std::function<void(std::uint64_t textureId)>;
    /// The returned Subscription removes the listener; ending it at program exit is safe.
    static Subscription AddListener(Listener listener);
    /// Called by a texture's destructor.
    static void Released(std::uint64_t textureId);
};

} // namespace Engine
