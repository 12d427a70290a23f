#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SynthDescription.h"

namespace Engine {

/// Renders synthesized sound descriptions into mono samples. The same description always gives the same
/// samples (the noise is seeded).
class Synthesizer {
public:
    struct Problem {
        std::string field; // "layers[2].wave"
        std::string text;
    };
    /// The first thing wrong with a description, or none.
    static std::optional<Problem> Validate(const SynthDescription& description);
    /// Mono samples at the description's rate; throws std::invalid_argument for a description that
    /// Validate refuses.
    static std::vector<float> Render(const SynthDescription& description);
    /// Seconds up to the end of the last layer (or the description's own length when set).
    static float LengthOf(const SynthDescription& description);
    /// A layer's length in seconds: its duration, or its notes times the note length.
    static float LayerLength(const SynthLayer& layer);
};

} // namespace Engine
