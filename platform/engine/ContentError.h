#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A content file that cannot be loaded. what() is the whole error line:
/// "<file>: <object path>: <field>: <problem>" with the parts that are known.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string objectPath, std::string field, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& ObjectPath() const { return objectPath_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

    static std::string Format(const std::string& file, const std::string& objectPath,
                              const std::string& field, const std::string& problem);

private:
    std::string file_;
    std::string objectPath_;
    std::string field_;
    std::string problem_;
};

/// Content that nests beyond a loader's bound: objects deeper than the object bound, or files loading files
/// (prefabs placing prefabs, assets naming assets) beyond the file bound. A loader that reports an inner
/// file's error inside its own line passes this one on as it is, so that a chain of hundreds of files
/// still gives one short line, naming the file where the bound was crossed.
class ContentDepthError : public ContentError {
public:
    using ContentError::ContentError;
};

} // namespace Engine
