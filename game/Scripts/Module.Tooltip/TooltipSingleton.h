#pragma once

#include <functional>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"

namespace Tovrin::Module::Tooltip {

/// The scene's guide bubble behind static entry points. The bubble derives from this class and fills in
/// `Show` and `Hide`; the completion callback is accepted for symmetry with the other story entry points
/// and never called.
class TooltipSingleton : public Brasko::Core::MonoSingleton<TooltipSingleton> {
public:
    using Callback = std::function<void()>;

    /// Shows the bubble and returns true; false without a singleton (nothing is recorded then).
    static bool Open(const Architecture::SO_Tooltip* data, bool checkDisabled, Callback onClosed);
    /// Closes the bubble when it shows `data`, or whatever it shows when `data` is none.
    static void Close(const Architecture::SO_Tooltip* data);

    /// The bubble now showing, or none.
    const Architecture::SO_Tooltip* Current() const { return current_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Shows the bubble; false when it is not shown (already seen with `checkDisabled`). Base: shows it.
    virtual bool Show(const Architecture::SO_Tooltip& data, bool checkDisabled);
    virtual void Hide() {}

private:
    const Architecture::SO_Tooltip* current_ = nullptr;
};

} // namespace Tovrin::Module::Tooltip
