#include "platform/engine/ContentLoader.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/Scene.h"

namespace Engine {
namespace {

// Keeps the engine usable on its own (tools that build objects in code) while making a missing content
// layer one clear error instead of a crash.
class NoContent final : public ContentLoader {
public:
    Asset* LoadAsset(std::string_view path) override { Refuse(std::string(path)); }
    std::unique_ptr<Scene> LoadScene(std::string_view name, SceneNameSource) override {
        Refuse(std::string(name));
    }
    std::unique_ptr<Scene> LoadSceneText(std::string_view, std::string, std::string file) override {
        Refuse(file);
    }
    // Returns an empty list instead of throwing, so asking for the build list works without a
    // loader.
    const std::vector<std::string>& SceneBuildList() override {
        static const std::vector<std::string> none;
        return none;
    }

private:
    [[noreturn]] static void Refuse(const std::string& what) {
        throw ContentError(what, "", "", "no content loader is registered");
    }
};

// A function-local static is ready on first use, so Register can be called from another file's
// static initialiser in any order.
ContentLoader*& Slot() {
    static ContentLoader* loader = nullptr;
    return loader;
}

} // namespace

ContentLoader& ContentLoader::Current() {
    static NoContent none;
    ContentLoader* loader = Slot();
    return loader ? *loader : none;
}

bool ContentLoader::Register(ContentLoader* loader) {
    Slot() = loader;
    return true;
}

bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Whole parts are compared: a/../b is refused, a..b passes.
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

} // namespace Engine
