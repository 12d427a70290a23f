/*
 * Turns a channel into its name by using its number as an index into a table, so the table's order
 * must follow the enum's values.
 */
#include "framework/Runtime/Module.Audio/Data/AudioChannel.h"

#include <array>
#include <string_view>

namespace Brasko::Module::Audio::Data {

std::string AudioChannelName(AudioChannel channel) {
    static constexpr std::array<std::string_view, 5> Names{"Sfx_Effect", "Sfx_Voice", "Sfx_UI", "Bgm",
                                                           "Ambient"};
    const auto index = static_cast<std::int32_t>(channel);
    // The signed index keeps negative values out of the table too: -1 comes back as "-1".
    if (index >= 0 && index < static_cast<std::int32_t>(Names.size()))
        return std::string(Names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

} // namespace Brasko::Module::Audio::Data
