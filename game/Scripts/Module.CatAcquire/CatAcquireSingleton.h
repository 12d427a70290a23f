#pragma once

#include <optional>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Module::CatAcquire {

/// The cat-acquired cut-in behind static entry points; without one in the scene the clear goes on without
/// it. The cut-in derives from this class and fills in `Show` and `Hide`.
class CatAcquireSingleton : public Brasko::Core::MonoSingleton<CatAcquireSingleton> {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;

    /// The cut-in's sequence for the newly acquired cats, or none without a singleton.
    static std::optional<::Tween::Sequence> Open(CatFlag catType);
    /// Kills the cut-in and hides it; nothing without a singleton.
    static void Close();

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Base: an empty sequence tied to the singleton.
    virtual ::Tween::Sequence Show(CatFlag catType);
    virtual void Hide() {}

private:
    ::Tween::Sequence seq_;
};

} // namespace Tovrin::Module::CatAcquire
