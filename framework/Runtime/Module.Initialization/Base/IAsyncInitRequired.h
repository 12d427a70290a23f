#pragma once

#include "platform/tasks/Task.h"

namespace Brasko::Module::Initialization::Base {

/// Takes part in start-up with an asynchronous step; every such step is awaited together. The result is
/// true on success; false records a failed start-up without stopping it.
class IAsyncInitRequired {
public:
    virtual ~IAsyncInitRequired() = default;
    virtual Tasks::Task<bool> InitAsync() = 0;
};

} // namespace Brasko::Module::Initialization::Base
