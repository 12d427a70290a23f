// Content JSON through the reflection layer, then the world woken for a few frames: the input is read as a
// scene (loaded into a headless world as the game loads one) and as a prefab or data asset file (by its
// "$type"); a prefab that builds is placed into the world. References reach the shipped content folder, so
// a scene may name real assets and prefabs. A broken file must end as one content error; anything else
// that escapes, or any sanitizer report, is a fault.
//
// The prefab or asset is read detached (Assets::ReadDetached): the asset store keeps every asset it loads
// for the whole run, which would make each run remember the last. A scene file read this way is refused
// as an asset, as the store would refuse it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "platform/data/Assets.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "support/FakeGameServices.h"

namespace {

constexpr const char* Label = "Fuzz/Input.json";
constexpr int Frames = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Services::Testing::ScopedFakeGameServices services;
    // Assets outlive the world, as they outlive scenes in the game.
    std::unique_ptr<Engine::Asset> file;
    {
        Engine::Testing::HeadlessWorld world(WorldOptions());
        world.LoadSceneJson(text, "Fuzz");
        try {
            file = Engine::Assets::ReadDetached("Fuzz/Input", text, Label);
        } catch (const Engine::ContentError& e) {
            Engine::Log::Error(e.what());
        }
        if (auto* prefab = dynamic_cast<Engine::Prefab*>(file.get()))
            Engine::Instantiate(prefab);
        world.StepFrames(Frames);
    }
    return 0;
}
