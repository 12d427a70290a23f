#pragma once

namespace Services {

/// The outcome a sign-in status report carries.
enum class SignInStatus : int {
    Succeeded = 0,
    Canceled = 1,
    Failed = 2,
};

/// "Succeeded", "Canceled" or "Failed".
const char* SignInStatusName(SignInStatus status);

} // namespace Services
