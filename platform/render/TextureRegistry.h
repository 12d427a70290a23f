#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// Lets backends drop their uploaded copy of a texture when the texture goes away.
class TextureRegistry {
public:
    using Listener = std::function<void(std::uint64_t textureId)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Called by a texture's destructor.
    static void Released(std::uint64_t textureId);
};

} // namespace Engine
