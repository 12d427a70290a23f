#pragma once

#include <vector>

#include "platform/shared/Variable.h"

namespace Tovrin::Module::BtnConsole::Utility {

/// Whether a shortcut press passes its gates: every enable option true and no disable option true (an
/// empty list passes).
inline bool ShortcutGateOpen(const std::vector<Shared::BoolVariable*>& enableOptions,
                             const std::vector<Shared::BoolVariable*>& disableOptions) {
    for (auto* v : enableOptions)
        if (v && !v->Value())
            return false;
    for (auto* v : disableOptions)
        if (v && v->Value())
            return false;
    return true;
}

} // namespace Tovrin::Module::BtnConsole::Utility
