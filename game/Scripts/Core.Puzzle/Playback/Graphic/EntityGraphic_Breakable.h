#pragma once

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Explosive.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// A breakable block: it looks and breaks as an explosive block does; only its figure and sounds differ.
class EntityGraphic_Breakable : public EntityGraphic_Explosive {};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
