#pragma once

#include <cstdint>
#include <string>

namespace Brasko::Module::Audio::Data {

/// The mixer channel a sound plays on; the numbers are what content stores.
enum class AudioChannel : std::int32_t {
    Sfx_Effect = 0,
    Sfx_Voice = 1,
    Sfx_UI = 2,
    Bgm = 3,
    Ambient = 4,
};

/// The member's name ("Bgm"); the number itself for a value that is not a member.
std::string AudioChannelName(AudioChannel channel);

} // namespace Brasko::Module::Audio::Data
