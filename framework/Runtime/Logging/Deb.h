#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "framework/Runtime/Logging/SourceLocation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {
class Object;
}

namespace Brasko::Logging {

/// The framework's logger: each line reads "[Brasko]" + the caller's file base name + "(" member "): " +
/// the message. The caller is taken from the call site, so call it plainly: `Deb::Log("Loaded")`.
class Deb {
public:
    Deb() = delete;

    static constexpr std::string_view Tag = "[Brasko]";

    /// The optional context is the object a line is about; our engine log keeps no link to it.
    static void Log(std::string_view message, const Engine::Object* context = nullptr,
                    SourceLocation caller = SourceLocation::current());
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr,
                           SourceLocation caller = SourceLocation::current());
    static void LogError(std::string_view message, const Engine::Object* context = nullptr,
                         SourceLocation caller = SourceLocation::current());
    /// The exception goes to the engine log unchanged.
    static void LogException(const std::exception& exception, const Engine::Object* context = nullptr);

    /// Debug lines are drawn by the editor only; the game has no debug overlay, so these draw nothing.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end,
                         Engine::Color color = Engine::Color::White(), float duration = 0.0f,
                         bool depthTest = true);
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 dir,
                        Engine::Color color = Engine::Color::White(), float duration = 0.0f,
                        bool depthTest = true);

    /// The line as written: tag, file base name (split at '/' and '\\', extension removed), member part,
    /// message. An empty path or member leaves its part out.
    static std::string FormatLine(std::string_view message, std::string_view filePath,
                                  std::string_view memberName);
    /// The bare member name in a compiler's function signature: "void A::B::Run(int) const" -> "Run".
    static std::string MemberName(std::string_view functionSignature);

private:
    static void Write(Engine::LogLevel level, std::string_view message, const SourceLocation& caller);
};

} // namespace Brasko::Logging
