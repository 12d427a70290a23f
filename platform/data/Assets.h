#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"

namespace Engine {

/// Data assets by content path. An asset loads on first use and lives for the whole run.
class Assets {
public:
    /// The asset at content/<path>.json (or a file another module's loader handles); throws ContentError
    /// when it is missing or broken.
    static Asset* Load(std::string_view path);
    template <class T> static T* Load(std::string_view path) { return Checked<T>(Load(path), path); }
    /// Null when the file is missing; a broken file logs its error line and gives null.
    static Asset* TryLoad(std::string_view path);

    /// The content folder; default: the build's content folder (TOVRIN_CONTENT_DIR).
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path root);
    /// content/<path>.json, or the first existing file with a registered extension; empty when none.
    static std::filesystem::path FindFile(std::string_view path);
    /// The content path of a file under the content folder ("Levels/Level_01"), or its stem outside it.
    static std::string ContentPathOf(const std::filesystem::path& file);

    /// Registers an asset made in code (tests) or from JSON text under a content path. Errors in the text
    /// name `label` as its file (default: the path with ".json"), for text from a file outside content.
    static Asset* Add(std::string path, std::unique_ptr<Asset> asset);
    static Asset* AddFromJson(std::string path, std::string_view json, std::string label = {});
    /// An asset (or prefab) read from JSON text exactly as a file is, but owned by the caller and not kept
    /// by the store (fuzzing, tools): reading many leaves nothing behind. Throws ContentError.
    static std::unique_ptr<Asset> ReadDetached(std::string path, std::string_view json,
                                               std::string label = {});

    /// Whether a content path stays inside the content folder: relative, no ".." part, no backslash.
    static bool IsContentPath(std::string_view path);
    /// Whether a file's real path (links followed) lies inside the real content folder. Files that content
    /// names are read only when it does, so that a link inside content/ cannot lead out of it.
    static bool IsInsideContent(const std::filesystem::path& file);

    /// Files loading files (prefabs placing prefabs, assets naming assets) nest at most this deep.
    static constexpr std::size_t MaxNestedFiles = 256;

    /// Loads files of another kind (".png", ".wav") as assets of a module's own type.
    using FileLoader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file)>;
    static void RegisterFileLoader(std::string extension, FileLoader loader);

private:
    template <class T> static T* Checked(Asset* a, std::string_view path);
    [[noreturn]] static void WrongType(const Asset& a, const char* wanted);
};

template <class T> T* Assets::Checked(Asset* a, std::string_view) {
    auto* t = dynamic_cast<T*>(a);
    if (!t)
        WrongType(*a, typeid(T).name());
    return t;
}

/// The resource folder: Resources::Load<T>("Brasko/SaveLoadConfig") reads
/// content/Resources/Brasko/SaveLoadConfig.json. None when missing or of another type.
class Resources {
public:
    template <class T> static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Assets::TryLoad("Resources/" + std::string(path)));
    }
};

} // namespace Engine
