/*
 * Builds log lines that name the calling file and member, then hands them to the engine log. The
 * three level methods go through Write, which cuts the member name out of the compiler's signature
 * with MemberName and lets FormatLine join the parts in a shared buffer. Exceptions bypass this
 * formatting.
 */
#include "framework/Runtime/Logging/Deb.h"

#include <cctype>

namespace Brasko::Logging {

namespace {

// Lines are built one at a time on the main thread, so one buffer serves every call.
std::string& SharedBuilder() {
    static std::string builder;
    return builder;
}

// The tilde keeps destructor names whole. The cast is needed because isalnum is undefined for
// negative char values.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '~';
}

// The position of the '(' that opens the parameter list: the first one outside template arguments that is
// not part of an "operator()" name.
std::size_t ParameterListStart(std::string_view signature) {
    // Parentheses inside template arguments are passed over: in "std::function<void()> A::Get()"
    // the result is the one after Get.
    int angleDepth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<')
            ++angleDepth;
        else if (c == '>' && angleDepth > 0)
            --angleDepth;
        else if (c == '(' && angleDepth == 0) {
            // Skips the ")" of the name as well, so for "operator()(int)" the second "(" is found.
            if (signature.substr(0, i).ends_with("operator") && signature.substr(i).starts_with("()"))
                ++i;
            else
                return i;
        }
    }
    return std::string_view::npos;
}

// Steps back over "<...>" that ends just before `end`.
std::size_t SkipTemplateArguments(std::string_view signature, std::size_t end) {
    // For "Run<A<int>>(" the result is the index of the outermost '<', so the name before it ends
    // at "Run". Without a matching '<' the end stays as it was.
    if (end == 0 || signature[end - 1] != '>')
        return end;
    int depth = 0;
    for (std::size_t i = end; i > 0; --i) {
        const char c = signature[i - 1];
        if (c == '>')
            ++depth;
        else if (c == '<' && --depth == 0)
            return i - 1;
    }
    return end;
}

} // namespace

void Deb::Log(std::string_view message, const Engine::Object*, SourceLocation caller) {
    // The location is passed on as an argument, since taking it anew here would name this method
    // instead of the caller.
    Write(Engine::LogLevel::Info, message, caller);
}

void Deb::LogWarning(std::string_view message, const Engine::Object*, SourceLocation caller) {
    Write(Engine::LogLevel::Warning, message, caller);
}

void Deb::LogError(std::string_view message, const Engine::Object*, SourceLocation caller) {
    Write(Engine::LogLevel::Error, message, caller);
}

void Deb::LogException(const std::exception& exception, const Engine::Object*) {
    Engine::Log::Exception(exception);
}

void Deb::DrawLine(Engine::Vector3, Engine::Vector3, Engine::Color, float, bool) {}

void Deb::DrawRay(Engine::Vector3, Engine::Vector3, Engine::Color, float, bool) {}

void Deb::Write(Engine::LogLevel level, std::string_view message, const SourceLocation& caller) {
    Engine::Log::Write(level, FormatLine(message, caller.file_name(), MemberName(caller.function_name())));
}

std::string Deb::FormatLine(std::string_view message, std::string_view filePath,
                            std::string_view memberName) {
    std::string& builder = SharedBuilder();
    // The buffer still holds the previous line. The return below copies it, so later calls do not
    // change a line already returned.
    builder.clear();
    builder += Tag;
    if (!filePath.empty()) {
        const std::size_t separator = filePath.find_last_of("/\\");
        std::string_view fileName =
            separator == std::string_view::npos ? filePath : filePath.substr(separator + 1);
        const std::size_t dot = fileName.rfind('.');
        // Only the last extension goes: "src/Menu.View.cpp" gives "Menu.View". A leading dot is
        // kept, because cutting there would leave an empty name.
        if (dot != std::string_view::npos && dot > 0)
            fileName = fileName.substr(0, dot);
        builder += fileName;
    }
    if (!memberName.empty()) {
        builder += '(';
        builder += memberName;
        builder += "): ";
    }
    builder += message;
    return builder;
}

std::string Deb::MemberName(std::string_view functionSignature) {
    const std::size_t open = ParameterListStart(functionSignature);
    // A bare name without a parameter list, as __builtin_FUNCTION supplies, is already the result.
    if (open == std::string_view::npos)
        return std::string(functionSignature);
    const std::size_t end = SkipTemplateArguments(functionSignature, open);
    // Parentheses are not name characters, so the backward walk below would return an empty name
    // here.
    if (functionSignature.substr(0, end).ends_with("operator()"))
        return "operator()";
    std::size_t begin = end;
    // Walks back to the first character that cannot belong to a name, which drops the return type
    // and the "A::B::" qualifiers.
    while (begin > 0 && IsNameChar(functionSignature[begin - 1]))
        --begin;
    return std::string(functionSignature.substr(begin, end - begin));
}

} // namespace Brasko::Logging
