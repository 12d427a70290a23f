/*
 * Builds rotations from an axis or from Euler angles, blends and compares them, and applies them
 * to vectors. Euler multiplies three AngleAxis results and EulerAngles undoes that product, so the
 * axis order of the two must change together. Rotating a vector, measuring an angle and reading
 * Euler angles assume unit quaternions and do not check for them.
 */
#include "platform/engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math/Mathf.h"

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A rotation quaternion stores half the angle: 90 degrees about Y gives (0, 0.7071, 0,
    // 0.7071).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Z first, then X, then Y (q = qy * qx * qz).
    Quaternion qx = AngleAxis(d.x, Vector3::Right());
    Quaternion qy = AngleAxis(d.y, Vector3::Up());
    Quaternion qz = AngleAxis(d.z, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    // A length this close to zero leaves no usable direction, and dividing by it would give huge
    // or NaN components.
    if (m < 1e-8f)
        return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. The cap at 1 keeps rounding from
    // pushing acos out of its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees read as 0, since rounding in the dot product swamps them.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) approaches 0, so a normalized straight blend replaces
    // the divisions below.
    if (cosTheta > 0.9995f) {
        return Normalize(
            {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    float theta = std::acos(cosTheta);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // For a unit quaternion this equals q * v * inverse(q), at the cost of two cross products.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix of qy * qx * qz, read back as X, Y, Z angles.
    float sinX = 2.0f * (w * x - y * z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With X at 90 or -90 degrees, Y and Z turn about the same line, so Z is set to 0 and Y
    // carries the whole turn.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    auto wrap = [](float a) {
        float r = std::fmod(a, 360.0f);
        if (r < 0.0f)
            r += 360.0f;
        // Adding 360 to a tiny negative such as -0.00001 rounds to 360 itself, so values this
        // close become 0 to stay below 360.
        if (r >= 360.0f - 1e-4f)
            r = 0.0f;
        return r;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

} // namespace Engine
