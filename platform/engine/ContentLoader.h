#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;
class Scene;

/// Who named a scene. Content and game code name scenes inside the content folder, as they name assets;
/// the person running the program may name any scene file (the program's --scene).
enum class SceneNameSource {
    Content,
    CommandLine,
};

/// How the engine reaches content it does not read itself. The engine holds the objects, their
/// reflection and the world; reading content files into assets and scenes is the content layer's
/// (platform/data), which registers itself here from a static initialiser. Without a registered loader,
/// every load throws a ContentError saying so.
class ContentLoader {
public:
    virtual ~ContentLoader() = default;

    /// The asset at a content path; throws ContentError when it is missing or broken.
    virtual Asset* LoadAsset(std::string_view path) = 0;
    /// A scene, not yet loaded into the world, by name: content/Scenes/<name>.json, content/<name>.json, or
    /// (for a name ending in ".json") that file. A name from content that leaves the content folder, or a
    /// file whose real path lies outside it, is refused. Throws ContentError.
    virtual std::unique_ptr<Scene> LoadScene(std::string_view name, SceneNameSource source) = 0;
    /// A scene from JSON text; `file` names it in errors. Throws ContentError.
    virtual std::unique_ptr<Scene> LoadSceneText(std::string_view text, std::string name,
                                                 std::string file) = 0;
    /// The scenes of the build list, in order; empty when the content names none.
    virtual const std::vector<std::string>& SceneBuildList() = 0;

    /// The registered loader (the content layer's); a stand-in that refuses every load when none is.
    static ContentLoader& Current();
    /// Registers the loader; returns true so that it can initialise a static.
    static bool Register(ContentLoader* loader);
};

/// Whether a content path stays inside the content folder: relative, no ".." part, no backslash.
bool IsContentPath(std::string_view path);

} // namespace Engine
