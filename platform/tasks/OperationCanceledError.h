#pragma once

#include <stdexcept>

namespace Tasks {

/// Thrown out of a co_await whose task was canceled (its owner destroyed, its token canceled, or its
/// completion source canceled). Fire-and-forget tasks that end this way are not logged as faults.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("the operation was canceled") {}
};

} // namespace Tasks
