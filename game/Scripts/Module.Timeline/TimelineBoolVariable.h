#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/shared/Variable.h"
#include "platform/timeline/ITimeControl.h"

namespace Tovrin::Module::Timeline {

/// Holds a shared flag for a control clip's span: set (or, with `inverse`, cleared) at the clip's start
/// and put back at its end unless `dontEndWithClip`.
class TimelineBoolVariable : public Engine::Behaviour, public Engine::Timeline::ITimeControl {
public:
    void SetTime(double) override {}
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    void Reflect(Engine::Reflector& r) override;

    Shared::BoolVariable* boolVariable = nullptr;
    bool inverse = false;
    bool dontEndWithClip = false;
};

} // namespace Tovrin::Module::Timeline
