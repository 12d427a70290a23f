#pragma once

namespace Engine {

class Reflector;

/// Thresholds that shape raw control values.
struct InputSettings {
    /// Stick deflections below this read as rest; the range above is rescaled to start at 0.
    float deadZoneMin = 0.125f;
    /// Deflections above this read as full.
    float deadZoneMax = 0.925f;
    /// A button action is pressed at this magnitude.
    float pressPoint = 0.5f;

    void Reflect(Reflector& r);
};

} // namespace Engine
