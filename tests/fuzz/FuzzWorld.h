#pragma once

#include <cstdlib>

#include "support/HeadlessWorld.h"

/// A fuzz target's headless world: its log lines stay captured, unless TOVRIN_FUZZ_LOG is set, which prints
/// them as well (to read what one input did: TOVRIN_FUZZ_LOG=1 fuzz_content crash-...).
inline Engine::Testing::HeadlessWorld::Options WorldOptions() {
    Engine::Testing::HeadlessWorld::Options options;
    options.echoLog = std::getenv("TOVRIN_FUZZ_LOG") != nullptr;
    return options;
}
