#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Samples of a WAV file as 32-bit floats in -1..1, interleaved by channel.
struct WavData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;
};

/// Reading and writing RIFF WAVE files: 8-, 16-, 24- and 32-bit PCM and 32-bit float on reading,
/// 16-bit PCM on writing.
class WavFile {
public:
    /// Parses a whole file's bytes; false with `error` naming the problem ("no fmt chunk", ...).
    static bool Parse(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& error);
    static bool Read(const std::filesystem::path& file, WavData& out, std::string& error);
    /// 16-bit PCM bytes; samples outside -1..1 are clipped.
    static std::vector<std::uint8_t> Encode(const WavData& data);
    static bool Write(const std::filesystem::path& file, const WavData& data, std::string& error);
};

} // namespace Engine
