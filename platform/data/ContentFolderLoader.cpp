#include "platform/data/ContentFolderLoader.h"

#include <utility>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/Scene.h"

namespace Engine {
namespace {

std::string StemOf(std::string_view name) { return std::filesystem::path(std::string(name)).stem().string(); }

// The "scenes" list of content/Game.json; empty (logged) when the file has a broken one.
std::vector<std::string> ReadBuildList(const std::filesystem::path& root) {
    std::vector<std::string> out;
    const RegularFile::ReadResult read = RegularFile::Read(root / "Game.json");
    if (!read.Ok())
        Log::Error("Game.json: " + read.error);
    if (!read.Ok() || !read.exists)
        return out;
    auto json = nlohmann::json::parse(read.bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Game.json: JSON syntax error");
        return out;
    }
    auto scenes = json.find("scenes");
    if (scenes == json.end())
        return out;
    bool ok = scenes->is_array();
    for (auto& s : ok ? *scenes : nlohmann::json::array())
        if (s.is_string())
            out.push_back(s.get<std::string>());
        else
            ok = false;
    if (!ok) {
        Log::Error("Game.json: field \"scenes\": expected a list of scene names");
        out.clear();
    }
    return out;
}

ContentFolderLoader& Instance() {
    static ContentFolderLoader loader;
    return loader;
}

[[maybe_unused]] const bool Registered = ContentLoader::Register(&Instance());

} // namespace

Asset* ContentFolderLoader::LoadAsset(std::string_view path) { return Assets::Load(path); }

std::unique_ptr<Scene> ContentFolderLoader::LoadScene(std::string_view name) {
    const auto& root = Assets::ContentRoot();
    std::string n(name);
    std::vector<std::pair<std::filesystem::path, std::string>> candidates;
    if (n.ends_with(".json")) {
        candidates.emplace_back(n, n);
        candidates.emplace_back(root / n, n.substr(0, n.size() - 5));
    } else {
        candidates.emplace_back(root / "Scenes" / (n + ".json"), "Scenes/" + n);
        candidates.emplace_back(root / (n + ".json"), n);
    }
    std::error_code ec;
    for (auto& [file, path] : candidates)
        if (std::filesystem::is_regular_file(file, ec))
            return SceneLoader::LoadFile(file, StemOf(n), path);
    std::string label = n.ends_with(".json") ? n : "Scenes/" + n + ".json";
    throw ContentError(label, "", "", "scene file not found");
}

std::unique_ptr<Scene> ContentFolderLoader::LoadSceneText(std::string_view text, std::string name, std::string file) {
    return SceneLoader::LoadText(text, std::move(name), std::move(file));
}

const std::vector<std::string>& ContentFolderLoader::SceneBuildList() {
    const auto& root = Assets::ContentRoot();
    if (!buildList_ || buildListRoot_ != root) {
        buildList_ = ReadBuildList(root);
        buildListRoot_ = root;
    }
    return *buildList_;
}

} // namespace Engine
