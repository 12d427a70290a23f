#pragma once

namespace Brasko::Module::Initialization::Base {

/// Takes part in start-up with a synchronous step, called while the initializer wakes.
class IInitRequired {
public:
    virtual ~IInitRequired() = default;
    virtual void Init() = 0;
};

} // namespace Brasko::Module::Initialization::Base
