#pragma once

namespace Tovrin::Module::SaveLoad::Architecture {

/// How far the ending has been shown. Saved as its number.
enum class EndingState : int { None = 0, CinematicShown = 1, PopupShown = 2 };

} // namespace Tovrin::Module::SaveLoad::Architecture
