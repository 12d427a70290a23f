#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/engine/SerialContext.h"

namespace Engine::Physics {

/// A set of object layers (GameObject::Layer(), 0 to 31) that a query may hit. In content it is either the
/// mask's number or a list of layer numbers ([8, 9]).
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static LayerMask Of(std::initializer_list<int> layers);
    /// Whether `layer` is in the mask; layers outside 0 to 31 never are.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine::Physics

namespace Engine {
template <> struct Codec<Physics::LayerMask> {
    static void Read(const Json& j, Physics::LayerMask& v, SerialContext& ctx);
    static Json Write(const Physics::LayerMask& v, SerialContext& ctx);
};
} // namespace Engine
