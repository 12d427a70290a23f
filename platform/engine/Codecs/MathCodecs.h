#pragma once

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Math/Vector3Int.h"
#include "platform/engine/Math/Vector4.h"
#include "platform/engine/SerialContext.h"

namespace Engine {

// Vectors are lists of numbers ([x, y, z]); a rotation is 3 Euler angles or a quaternion [x, y, z, w]; a
// colour is [r, g, b, a?] or "#RRGGBB(AA)"; a rectangle is [x, y, width, height] or an object of those.
#define ENGINE_MATH_CODEC(Type)                                                                              \
    template <> struct Codec<Type> {                                                                         \
        static void Read(const Json& j, Type& v, SerialContext& ctx);                                        \
        static Json Write(const Type& v, SerialContext& ctx);                                                \
    }

ENGINE_MATH_CODEC(Vector2);
ENGINE_MATH_CODEC(Vector3);
ENGINE_MATH_CODEC(Vector4);
ENGINE_MATH_CODEC(Vector2Int);
ENGINE_MATH_CODEC(Vector3Int);
ENGINE_MATH_CODEC(Quaternion);
ENGINE_MATH_CODEC(Color);
ENGINE_MATH_CODEC(Rect);

#undef ENGINE_MATH_CODEC

} // namespace Engine
