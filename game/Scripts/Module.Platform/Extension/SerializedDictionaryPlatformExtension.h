#pragma once

#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/SerializableDictionary.h"

namespace Tovrin::Module::Platform::Extension {

/// Lookups in tables keyed by platform masks.
struct SerializedDictionaryPlatformExtension {
    /// The first entry, in authored order, whose mask overlaps `flag`; `defaultValue` when none does.
    template <class T>
    static T GetFlagOrDefault(const Engine::SerializableDictionary<UI::Popup::Data::PlatformFlag, T>& target,
                              UI::Popup::Data::PlatformFlag flag, T defaultValue) {
        for (const auto& [mask, value] : target)
            if (UI::Popup::Data::Overlaps(mask, flag))
                return value;
        return defaultValue;
    }

    /// The last entry, in authored order, whose mask overlaps `flag` (later entries refine earlier ones);
    /// `defaultValue` when none does.
    template <class T>
    static T
    GetLastFlagOrDefault(const Engine::SerializableDictionary<UI::Popup::Data::PlatformFlag, T>& target,
                         UI::Popup::Data::PlatformFlag flag, T defaultValue) {
        T value = defaultValue;
        for (const auto& [mask, entry] : target)
            if (UI::Popup::Data::Overlaps(mask, flag))
                value = entry;
        return value;
    }
};

} // namespace Tovrin::Module::Platform::Extension
