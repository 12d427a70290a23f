/*
 * Builds the one-line message for a content error while keeping its parts readable on their own.
 */
#include "platform/engine/ContentError.h"

namespace Engine {

// The base is initialised first, so Format sees the strings before they are moved into the fields.
ContentError::ContentError(std::string file, std::string objectPath, std::string field, std::string problem)
    : std::runtime_error(Format(file, objectPath, field, problem)), file_(std::move(file)),
      objectPath_(std::move(objectPath)), field_(std::move(field)), problem_(std::move(problem)) {}

std::string ContentError::Format(const std::string& file, const std::string& objectPath,
                                 const std::string& field, const std::string& problem) {
    std::string line;
    auto add = [&line](const std::string& label, const std::string& part) {
        // An empty part drops its label too: ("a.json", "", "speed", "missing") gives a.json:
        // field "speed": missing.
        if (part.empty())
            return;
        line += label;
        line += part;
        line += ": ";
    };
    add("", file.empty() ? std::string("<content>") : file);
    add("object ", objectPath.empty() ? "" : "\"" + objectPath + "\"");
    add("field ", field.empty() ? "" : "\"" + field + "\"");
    return line + problem;
}

} // namespace Engine
