// Content JSON through the reflection layer, then the world woken for a few frames: the input is read as a
// scene (loaded into a headless world as the game loads one) and as a prefab or data asset file (by its
// "$type"); a prefab that builds is placed into the world. References reach the shipped content folder, so
// a scene may name real assets and prefabs. A broken file must end as one content error; anything else
// that escapes, or any sanitizer report, is a fault.
//
// A prefab or asset here is read as Assets reads a file, but kept by this target rather than by the asset
// store, which keeps every asset for the whole run: that would make each run remember the last.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "platform/data/SceneLoader.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SerialContext.h"
#include "platform/engine/TypeRegistry.h"
#include "support/FakeGameServices.h"

namespace {

constexpr const char* Label = "Fuzz/Input.json";
constexpr int Frames = 8;

// What the input makes as a content file: a prefab template or a data asset, or neither.
struct FileContent {
    std::unique_ptr<Engine::Prefab> prefab;
    std::unique_ptr<Engine::Asset> asset;
};

// The steps of the asset store's file reader (platform/data/Assets.cpp), on a file of our own.
FileContent ReadAsFile(std::string_view text) {
    FileContent made;
    const Engine::Json json = Engine::ParseContentJson(text, Label);
    Engine::SerialContext ctx;
    ctx.file = Label;
    if (!json.is_object())
        ctx.Fail("an asset file holds a JSON object");
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string())
        ctx.Fail("an asset needs \"$type\"");
    const std::string name = type->get<std::string>();
    if (name == "Scene")
        return made;
    if (name == "Prefab") {
        made.prefab = std::make_unique<Engine::Prefab>();
        made.prefab->SetPath("Fuzz/Input");
        made.prefab->SetRoot(Engine::SceneLoader::BuildObject(json, Label));
        return made;
    }
    std::string error;
    const Engine::TypeInfo* info = Engine::TypeRegistry::FindByName(name, &error);
    if (info == nullptr)
        ctx.Fail(error);
    if (!info->isAsset)
        ctx.Fail("\"" + name + "\" is not an asset type");
    made.asset.reset(static_cast<Engine::Asset*>(info->create().release()));
    made.asset->SetPath("Fuzz/Input");
    made.asset->SetName("Input");
    Engine::Reflector reader = Engine::Reflector::Reading(json, ctx);
    made.asset->Reflect(reader);
    reader.RejectUnknown({"$type", "$name"});
    made.asset->OnLoaded();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Services::Testing::ScopedFakeGameServices services;
    // Assets outlive the world, as they outlive scenes in the game.
    FileContent file;
    {
        Engine::Testing::HeadlessWorld world(WorldOptions());
        world.LoadSceneJson(text, "Fuzz");
        try {
            file = ReadAsFile(text);
        } catch (const Engine::ContentError& e) {
            Engine::Log::Error(e.what());
        }
        if (file.prefab)
            Engine::Instantiate(file.prefab.get());
        world.StepFrames(Frames);
    }
    return 0;
}
