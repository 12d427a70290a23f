#pragma once

namespace Brasko::Module::Initialization::Base {

/// Takes part in start-up after the asynchronous steps, highest `Priority` first.
class ILateInitRequired {
public:
    virtual ~ILateInitRequired() = default;
    virtual int Priority() const = 0;
    virtual void Init() = 0;
};

} // namespace Brasko::Module::Initialization::Base
