/*
 * Converts between RIFF WAVE bytes and interleaved float samples. Parse walks the chunks in file
 * order, takes the sample layout from "fmt " and decodes the first "data" chunk with it, so the
 * format has to come first. Encode writes a fixed 44-byte header followed by 16-bit samples. Read
 * and Write put file access around these two, and failures come back as false with a text in
 * `error`.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/engine/RegularFile.h"

namespace Engine {

namespace {

// WAV numbers are little-endian, and assembling them byte by byte works on any host. The top byte
// is widened to unsigned first, as shifting it as an int could run into the sign bit.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Byte by byte, like the numbers: a range insert here trips a false -Wstringop-overflow in GCC 12.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct Format {
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Decodes one sample of a format that CheckFormat accepted. Integers are divided by the size of
// their negative range, so the lowest value gives exactly -1 and the highest stays just below 1.
float DecodeSample(const std::uint8_t* p, const Format& f) {
    if (f.tag == 3) {
        float v;
        // Copied rather than cast, because the bytes need not be aligned for a float.
        std::memcpy(&v, p, 4);
        return std::isfinite(v) ? v : 0.0f;
    }
    switch (f.bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 192 gives 0.5.
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that their sign bit becomes its sign bit;
        // shifting back by 8 then extends it. Bytes 00 00 80 give -8388608, which is -1.
        std::int32_t v =
            static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24));
        return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default:
        return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

// Passing guarantees at least one byte per sample and one channel, so the frame size Parse divides
// by is never zero. A rate too large for an int turns negative and fails the lower bound.
bool CheckFormat(const Format& f, std::string& error) {
    bool pcm = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.tag == 3 && f.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                " bits)";
        return false;
    }
    if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000) {
        error = "unsupported channel count or sample rate";
        return false;
    }
    return true;
}

} // namespace

bool WavFile::Parse(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    Format fmt;
    bool haveFmt = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::size_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        // A declared size beyond the end of the file is cut to what is there, so a truncated
        // recording still yields its samples.
        std::size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) {
                error = "fmt chunk is too short";
                return false;
            }
            fmt = {U16(chunk + 8), U16(chunk + 10), static_cast<int>(U32(chunk + 12)), U16(chunk + 22)};
            // The sub-format starts 24 bytes into the chunk body, so its first two bytes need a
            // body of at least 26.
            if (fmt.tag == 0xFFFE && available >= 26)
                fmt.tag = U16(chunk + 32); // the extensible form carries the real tag in its sub-format
            if (!CheckFormat(fmt, error))
                return false;
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFmt) {
                error = "data chunk before the fmt chunk";
                return false;
            }
            std::size_t width = static_cast<std::size_t>(fmt.bits / 8);
            std::size_t frameBytes = width * fmt.channels;
            // Whole frames only; leftover bytes of an incomplete last frame are ignored.
            std::size_t frames = available / frameBytes;
            // `out` is untouched until this point, so a failed parse leaves the caller's data as
            // it was.
            out.channels = fmt.channels;
            out.sampleRate = fmt.rate;
            out.samples.resize(frames * fmt.channels);
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = DecodeSample(bytes.data() + body + i * width, fmt);
            return true;
        }
        // Chunks are padded to an even length, and the pad byte is not part of the size: a body of
        // 5 bytes moves on by 6.
        pos = body + size + (size & 1);
    }
    error = haveFmt ? "no data chunk" : "no fmt chunk";
    return false;
}

bool WavFile::Read(const std::filesystem::path& file, WavData& out, std::string& error) {
    const RegularFile::ReadResult read = RegularFile::Read(file);
    if (!read.Ok() || !read.exists) {
        // A missing file is not a read error for RegularFile, so it gets its own text here.
        error = read.Ok() ? "cannot open the file" : read.error;
        return false;
    }
    const std::vector<std::uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    return Parse(bytes, out, error);
}

std::vector<std::uint8_t> WavFile::Encode(const WavData& data) {
    std::uint32_t dataBytes = static_cast<std::uint32_t>(data.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(data.channels));
    Put32(out, static_cast<std::uint32_t>(data.sampleRate));
    Put32(out, static_cast<std::uint32_t>(data.sampleRate * data.channels * 2));
    Put16(out, static_cast<std::uint16_t>(data.channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : data.samples) {
        // NaN and infinities become silence before rounding, since lround has no defined result
        // for them.
        float c = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        // Full scale maps to 32767 both ways, so -1 is stored as -32767. Parse divides by 32768,
        // so 1 reads back as about 0.99997.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const WavData& data, std::string& error) {
    // Encoded before the file is opened, because opening empties an existing one.
    auto bytes = Encode(data);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create the file";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

} // namespace Engine
