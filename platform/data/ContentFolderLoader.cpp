/*
 * Maps scene names to JSON files under the content folder and hands them to SceneLoader, passes
 * asset paths on to Assets, and reads the list of scenes from Game.json. A single static loader
 * registers itself while the program's globals are initialised. The content root is fetched again
 * for each scene or list request, so a changed root takes effect on the next one, and the cached
 * list remembers which root it came from.
 */
#include "platform/data/ContentFolderLoader.h"

#include <utility>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace Engine {
namespace {

std::string StemOf(std::string_view name) {
    return std::filesystem::path(std::string(name)).stem().string();
}

// The "scenes" list of content/Game.json; empty (logged) when the file has a broken one.
std::vector<std::string> ReadBuildList(const std::filesystem::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::exists(root / "Game.json", ec))
        return out;
    Json json;
    try {
        json = ParseContentJson(ReadContentText(root / "Game.json", "Game.json"), "Game.json");
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return out;
    }
    if (!json.is_object()) {
        Log::Error("Game.json: the file must hold a JSON object");
        return out;
    }
    auto scenes = json.find("scenes");
    if (scenes == json.end())
        return out;
    if (!scenes->is_array()) {
        Log::Error("Game.json: field \"scenes\": expected a list of scene names");
        return out;
    }
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Json& s = (*scenes)[i];
        std::string field = "scenes[" + std::to_string(i) + "]";
        // The kind test must come first, because get<std::string>() throws a JSON type error on
        // anything but text.
        std::string problem = !s.is_string() ? "expected a scene name"
                              : !IsContentPath(s.get<std::string>())
                                  ? "scene names stay inside the content folder"
                                  : "";
        if (!problem.empty()) {
            Log::Error(ContentError::Format("Game.json", "", field, problem));
            // One bad entry also discards the names already collected: ["A", 5] logs scenes[1] and
            // gives an empty list, not just "A".
            return {};
        }
        out.push_back(s.get<std::string>());
    }
    return out;
}

ContentFolderLoader& Instance() {
    // A function-local static is built on the first call, so it exists by the time the initialiser
    // of Registered takes its address.
    static ContentFolderLoader loader;
    return loader;
}

[[maybe_unused]] const bool Registered = ContentLoader::Register(&Instance());

} // namespace

Asset* ContentFolderLoader::LoadAsset(std::string_view path) {
    return Assets::Load(path);
}

std::unique_ptr<Scene> ContentFolderLoader::LoadScene(std::string_view name, SceneNameSource source) {
    const auto& root = Assets::ContentRoot();
    std::string n(name);
    bool fromContent = source == SceneNameSource::Content;
    // Content names scenes as it names assets: inside the content folder, never through a link out of it.
    if (fromContent && !IsContentPath(n))
        throw ContentError(n, "", "", "scene names stay inside the content folder");
    // Pairs of file and content path, in the order they are tried. "Level_01" tries
    // Scenes/Level_01.json, then Level_01.json, both under the root. "Levels/A.json" from a source
    // other than content is first tried as a plain file path, then under the root with the content
    // path "Levels/A".
    std::vector<std::pair<std::filesystem::path, std::string>> candidates;
    if (n.ends_with(".json")) {
        if (!fromContent)
            candidates.emplace_back(n, n);
        candidates.emplace_back(root / n, n.substr(0, n.size() - 5));
    } else {
        candidates.emplace_back(root / "Scenes" / (n + ".json"), "Scenes/" + n);
        candidates.emplace_back(root / (n + ".json"), n);
    }
    std::error_code ec;
    for (auto& [file, path] : candidates) {
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        // Tested on the file that was found, before it is read; a failure ends the search instead
        // of moving on to the next candidate.
        if (fromContent && !Assets::IsInsideContent(file))
            throw ContentError(path + ".json", "", "", "the file lies outside the content folder");
        return SceneLoader::LoadFile(file, StemOf(n), path);
    }
    std::string label = n.ends_with(".json") ? n : "Scenes/" + n + ".json";
    throw ContentError(label, "", "", "scene file not found");
}

std::unique_ptr<Scene> ContentFolderLoader::LoadSceneText(std::string_view text, std::string name,
                                                          std::string file) {
    return SceneLoader::LoadText(text, std::move(name), std::move(file));
}

const std::vector<std::string>& ContentFolderLoader::SceneBuildList() {
    const auto& root = Assets::ContentRoot();
    // An empty list is cached as well, so a broken Game.json is not logged again on each call
    // while the root stays the same. A changed root overwrites the list behind references returned
    // earlier.
    if (!buildList_ || buildListRoot_ != root) {
        buildList_ = ReadBuildList(root);
        buildListRoot_ = root;
    }
    return *buildList_;
}

} // namespace Engine
