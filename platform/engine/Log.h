#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Subscription.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Lines go to every sink; standard error is the default sink of the programs.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// Logs an exception that escaped a hook, a callback or a task, as an error with its message.
    static void Exception(const std::exception& e);
    static void Write(LogLevel level, std::string_view message);

    /// Every line goes to `sink` until the returned Subscription ends.
    static Subscription AddSink(Sink sink);
    /// Standard error as a sink (on by default); tests turn it off to keep their output clean.
    static void SetStderrEnabled(bool enabled);
};

} // namespace Engine
