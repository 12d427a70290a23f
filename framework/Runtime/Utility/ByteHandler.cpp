/*
 * Holds the logging half of the byte copier, kept out of the templates so that the header needs no
 * logging include.
 */
#include "framework/Runtime/Utility/ByteHandler.h"

#include <string>

#include "platform/engine/Log.h"

namespace Brasko::Utility {

void ByteHandler::LogError(const char* message) {
    Engine::Log::Error(message);
}

void ByteHandler::LogShortInput(std::size_t got, std::size_t needed) {
    Engine::Log::Error("BytesToStruct: " + std::to_string(got) + " bytes given, " + std::to_string(needed) +
                       " needed");
}

} // namespace Brasko::Utility
