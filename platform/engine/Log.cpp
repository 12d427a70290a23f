/*
 * Sends each message to stderr, unless that is switched off, and then to the registered sinks in
 * the order they were added. The level helpers all go through one write function, and a sink stays
 * registered until its subscription ends.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <vector>

namespace Engine {
namespace {

struct SinkEntry {
    unsigned id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    unsigned nextId = 1;
    bool stderrEnabled = true;
};

LogState& State() {
    // Never destroyed: objects torn down at exit still log, and a sink's subscription may end then.
    static auto* state = new LogState();
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumeration.
    return "info";
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& e) {
    Write(LogLevel::Error, e.what());
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // The length is passed explicitly because a string view need not end in a null character.
    if (s.stderrEnabled)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    // Copy: a sink may add or remove sinks.
    auto sinks = s.sinks;
    // A sink removed during this loop still gets the current message, and one added during it
    // first hears the next.
    for (auto& entry : sinks)
        entry.sink(level, message);
}

Subscription Log::AddSink(Sink sink) {
    auto& s = State();
    unsigned id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    // Captures only the id, since stored functions cannot be compared with each other.
    return Subscription(
        [id] { std::erase_if(State().sinks, [id](const SinkEntry& e) { return e.id == id; }); });
}

void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}

} // namespace Engine
