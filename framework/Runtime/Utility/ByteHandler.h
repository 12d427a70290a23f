#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Brasko::Utility {

/// Copies plain structures to and from their memory layout. Only trivially copyable types qualify, so the
/// bytes are exactly the structure's fields with its padding. Errors are logged and give none.
class ByteHandler {
public:
    ByteHandler() = delete;

    template <class T>
    requires std::is_trivially_copyable_v<T>
    static std::optional<std::vector<std::uint8_t>> StructToBytes(const T& value) {
        std::vector<std::uint8_t> bytes(sizeof(T));
        std::memcpy(bytes.data(), &value, sizeof(T));
        return bytes;
    }
    /// A missing structure is logged and gives none.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static std::optional<std::vector<std::uint8_t>> StructToBytes(const T* value) {
        if (!value) {
            LogError("StructToBytes: no structure to copy");
            return std::nullopt;
        }
        return StructToBytes(*value);
    }

    /// Reads sizeof(T) bytes (more are ignored); too few bytes are logged and give T's default value.
    template <class T>
    requires std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>
    static T BytesToStruct(std::span<const std::uint8_t> bytes) {
        if (bytes.size() < sizeof(T)) {
            LogShortInput(bytes.size(), sizeof(T));
            return T{};
        }
        T value{};
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    static void LogError(const char* message);
    static void LogShortInput(std::size_t got, std::size_t needed);
};

} // namespace Brasko::Utility
