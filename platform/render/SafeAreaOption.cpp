/*
 * Reads the safe-area option at module start and passes the parsed rectangle to Screen as an
 * override. An absent option counts as success; a malformed one is logged and makes the module
 * report bad options.
 */
#include "platform/render/SafeAreaOption.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/engine/CommandLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Modules.h"
#include "platform/render/Screen.h"

namespace Engine {
namespace {

std::optional<float> ReadPart(std::string_view part) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use, so the whole part must be consumed:
    // "12px" and an empty part fail. It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ModuleStart StartSafeArea(ModuleContext&) {
    if (!SafeAreaOption::ApplyFromCommandLine())
        return ModuleStart::BadOptions();
    return ModuleStart::Started({});
}

// After the world: a new world puts the screen back to its plain state, the option comes on top of it.
[[maybe_unused]] const bool Registered =
    Modules::Register({"safe-area", Modules::WorldOrder + 5, StartSafeArea});

} // namespace

std::optional<Rect> SafeAreaOption::Parse(std::string_view text, std::string& error) {
    std::vector<float> values;
    bool wellFormed = true;
    // Stopping at a fifth value is enough to tell too many numbers from exactly four.
    for (size_t start = 0; wellFormed && values.size() < 5;) {
        size_t comma = text.find(',', start);
        // A trailing comma leaves an empty last part, so "1,2,3,4," is refused although four
        // numbers were read.
        auto value = ReadPart(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        wellFormed = value.has_value();
        if (value)
            values.push_back(*value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The count is tested before the values are indexed, so a short list is not read past its end.
    if (!wellFormed || values.size() != 4 || values[0] < 0 || values[1] < 0 || values[2] <= 0 ||
        values[3] <= 0) {
        error = "--safe-area takes X,Y,W,H in pixels (four numbers; x and y 0 or more, width and height "
                "above 0), not \"" +
                std::string(text) + "\"";
        return std::nullopt;
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

bool SafeAreaOption::ApplyFromCommandLine() {
    auto text = CommandLine::Get(Name);
    if (!text)
        return true;
    std::string error;
    auto area = Parse(*text, error);
    if (!area) {
        Log::Error(error);
        return false;
    }
    Screen::SetSafeAreaOverride(area);
    return true;
}

} // namespace Engine
