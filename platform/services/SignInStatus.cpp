/*
 * Maps sign-in outcomes to fixed names.
 */
#include "platform/services/SignInStatus.h"

namespace Services {

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Succeeded:
        return "Succeeded";
    case SignInStatus::Canceled:
        return "Canceled";
    case SignInStatus::Failed:
        return "Failed";
    }
    // Reached by a value outside the enumeration, such as 3 cast to it.
    return "Unknown";
}

} // namespace Services
