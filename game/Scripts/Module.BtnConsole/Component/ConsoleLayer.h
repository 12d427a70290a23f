#pragma once

#include <vector>

namespace Tovrin::Module::Input {
class SO_Shortcut;
}

namespace Tovrin::Module::BtnConsole::Architecture {

/// The hints one layer of the bar lists, by priority.
class ConsoleLayer {
public:
    std::vector<const Input::SO_Shortcut*> shortcuts;
};

} // namespace Tovrin::Module::BtnConsole::Architecture
