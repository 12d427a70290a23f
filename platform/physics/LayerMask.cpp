/*
 * Packs layer numbers into a 32-bit mask, one bit per layer, and converts masks to and from JSON.
 * Of skips layers outside 0 to 31 without a word, while Read reports them through ctx.Fail.
 */
#include "platform/physics/LayerMask.h"

namespace Engine::Physics {

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers)
        if (layer >= 0 && layer < 32)
            mask.value |= 1u << layer;
    return mask;
}

} // namespace Engine::Physics

namespace Engine {

void Codec<Physics::LayerMask>::Read(const Json& j, Physics::LayerMask& v, SerialContext& ctx) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        long long bits = j.get<long long>();
        if (bits < 0 || bits > 0xFFFFFFFFll)
            ctx.Fail("a layer mask's number lies between 0 and 4294967295");
        v.value = static_cast<std::uint32_t>(bits);
        return;
    }
    if (!j.is_array())
        detail::WrongKind(j, "a layer mask (a number or a list of layers)", ctx);
    v.value = 0;
    for (const auto& layer : j) {
        if (!layer.is_number_integer() || layer.get<long long>() < 0 || layer.get<long long>() > 31)
            ctx.Fail("a layer in a layer mask is a whole number from 0 to 31");
        // Layers 8 and 9 give 256 | 512 = 768; a repeated layer changes nothing.
        v.value |= 1u << layer.get<int>();
    }
}

Json Codec<Physics::LayerMask>::Write(const Physics::LayerMask& v, SerialContext&) {
    // The list form is not kept: a mask read from [8, 9] is written as 768.
    return Json(v.value);
}

} // namespace Engine
