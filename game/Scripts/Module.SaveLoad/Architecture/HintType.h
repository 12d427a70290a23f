#pragma once

namespace Tovrin::Module::SaveLoad::Architecture {

/// The strongest hint bought for a level; a higher value includes the lower ones. Saved as its number.
enum class HintType : int { None = 0, Half = 1, Full = 2 };

} // namespace Tovrin::Module::SaveLoad::Architecture
