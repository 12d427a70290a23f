#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/ContentLoader.h"

namespace Engine {

/// The engine's content loader: assets through Assets, scenes through SceneLoader, the build list from
/// content/Game.json, all under Assets::ContentRoot(). Registered when the program starts.
class ContentFolderLoader final : public ContentLoader {
public:
    Asset* LoadAsset(std::string_view path) override;
    std::unique_ptr<Scene> LoadScene(std::string_view name, SceneNameSource source) override;
    std::unique_ptr<Scene> LoadSceneText(std::string_view text, std::string name, std::string file) override;
    const std::vector<std::string>& SceneBuildList() override;

private:
    std::optional<std::vector<std::string>> buildList_;
    // The content folder the list was read from; tests switch folders.
    std::filesystem::path buildListRoot_;
};

} // namespace Engine
