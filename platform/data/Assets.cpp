/*
 * Finds, reads and caches assets by content path. Load looks among assets added from code, then
 * among those already loaded from the current content folder, and only then on disk, where a JSON
 * file goes through LoadJsonAsset and other extensions through a registered loader. A JSON asset
 * is created, named and cached before its fields are read, so that files may refer to each other.
 * All of it shares one store, which owns the assets and hands out plain pointers. The store has no
 * locking, so calls must not overlap between threads.
 */
#include "platform/data/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/data/SceneLoader.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

#ifndef TOVRIN_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define TOVRIN_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {

struct AssetStore {
    std::filesystem::path root = TOVRIN_CONTENT_DIR;
    // Keyed by content folder and path, so that a test's content folder never sees another's assets.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    // Keyed by path alone, so these are found under every content folder and hide a file of the
    // same path.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> added;
    // Keyed by extension with its dot. FindFile tries them in this map's order.
    std::map<std::string, Assets::FileLoader> loaders;
    // Paths whose files are being read; meeting one again means the file contains itself.
    std::set<std::string, std::less<>> loading;
    // Assets replaced under the same path (tests re-adding one) stay alive: assets live for the whole run.
    std::vector<std::unique_ptr<Asset>> retired;
};

// Built on first use, so code that runs during static initialisation can already register loaders
// or add assets.
AssetStore& Store() {
    static AssetStore store;
    return store;
}

// Puts an asset into a cache. One already there moves to `retired`, so pointers handed out earlier
// stay valid.
void Keep(std::map<std::string, std::unique_ptr<Asset>, std::less<>>& cache, const std::string& key,
          std::unique_ptr<Asset> asset) {
    auto& slot = cache[key];
    if (slot)
        Store().retired.push_back(std::move(slot));
    slot = std::move(asset);
}

// Brings the spellings of a path to one cache key: "/props/door.json" and "props/door" both become
// "props/door". Other extensions are kept.
std::string Normalize(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.front() == '/')
        p.erase(0, 1);
    if (p.ends_with(".json"))
        p.resize(p.size() - 5);
    return p;
}

// With the root "content", "props/door" becomes "content|props/door".
std::string KeyOf(const std::string& path) {
    return Store().root.string() + "|" + path;
}

std::string StemOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the asset a JSON file describes; fields are read after it is cached, so cycles resolve.
std::unique_ptr<Asset> CreateAsset(const Json& json, const std::string& label, SerialContext& ctx) {
    if (!json.is_object())
        ctx.Fail("an asset file holds a JSON object");
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string())
        ctx.Fail("an asset needs \"$type\"");
    std::string name = type->get<std::string>();
    // A prefab's object tree is built right here, before the asset is cached. A prefab that
    // contains itself therefore cannot resolve through the cache, and LoadingMark reports it.
    if (name == "Prefab") {
        auto prefab = std::make_unique<Prefab>();
        prefab->SetRoot(SceneLoader::BuildObject(json, label));
        return prefab;
    }
    std::string error;
    const TypeInfo* info = TypeRegistry::FindByName(name, &error);
    if (!info)
        ctx.Fail(error);
    if (!info->isAsset)
        ctx.Fail("\"" + name + "\" is not an asset type");
    // The isAsset test above is what makes this downcast valid.
    return std::unique_ptr<Asset>(static_cast<Asset*>(info->create().release()));
}

// Marks a path as being read for as long as it lives.
class LoadingMark {
public:
    explicit LoadingMark(std::string key) : key_(std::move(key)) {
        // When this throws, the destructor does not run, so the entry of the outer load that is
        // still reading the path stays in place.
        if (!Store().loading.insert(key_).second)
            throw ContentError(key_ + ".json", "", "",
                               "the file contains itself (a prefab placed inside itself)");
    }
    ~LoadingMark() { Store().loading.erase(key_); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string key_;
};

// The asset a JSON file describes, named by its path (or its "$name"), before its fields are read.
std::unique_ptr<Asset> MakeNamedAsset(const Json& json, const std::string& path, const std::string& label,
                                      SerialContext& ctx) {
    auto owned = CreateAsset(json, label, ctx);
    owned->SetPath(path);
    owned->SetName(StemOf(path));
    if (auto n = json.find("$name"); n != json.end()) {
        if (!n->is_string()) {
            // Makes the error point at "$name" instead of at the whole file.
            ctx.fieldPath = {"$name"};
            ctx.Fail("expected text");
        }
        owned->SetName(n->get<std::string>());
    }
    return owned;
}

void ReadAssetFields(Asset& asset, const Json& json, SerialContext& ctx) {
    // Prefabs skip the reflection pass, as SceneLoader has already read their content. OnLoaded
    // still runs for both kinds.
    if (!dynamic_cast<Prefab*>(&asset)) {
        Reflector reader = Reflector::Reading(json, ctx);
        asset.Reflect(reader);
        reader.RejectUnknown({"$type", "$name"});
    }
    asset.OnLoaded();
}

// Reads one JSON asset into a cache. An empty `file` means the text came from code: the asset then
// goes into `added` under its bare path instead of into `loaded` under the folder key.
Asset* LoadJsonAsset(const std::filesystem::path& file, const std::string& path, std::string_view text,
                     const std::string& label) {
    auto& store = Store();
    // Each file that loads another waits on the stack for it; a long enough chain would overflow it.
    if (store.loading.size() >= Assets::MaxNestedFiles)
        throw ContentDepthError(label, "", "",
                                "assets and prefabs nest more than " +
                                    std::to_string(Assets::MaxNestedFiles) + " files deep");
    // Set before the asset is created, because building a prefab can already load further files.
    LoadingMark mark(path);
    Json json = ParseContentJson(text, label);
    SerialContext ctx;
    ctx.file = label;
    auto owned = MakeNamedAsset(json, path, label, ctx);
    Asset* asset = owned.get();
    // Cached before its fields are read, so references back to it resolve.
    std::string key = file.empty() ? path : KeyOf(path);
    auto& cache = file.empty() ? store.added : store.loaded;
    Keep(cache, key, std::move(owned));
    try {
        ReadAssetFields(*asset, json, ctx);
    } catch (...) {
        // A half-read asset must not stay cached, or the next Load would return it as complete.
        // The exception goes on to the caller.
        cache.erase(key);
        throw;
    }
    return asset;
}

} // namespace

// Reads an asset without touching the caches, so the caller owns the result and Load does not find
// it. The path is used as given, without normalizing.
std::unique_ptr<Asset> Assets::ReadDetached(std::string path, std::string_view json, std::string label) {
    if (label.empty())
        label = path + ".json";
    Json parsed = ParseContentJson(json, label);
    SerialContext ctx;
    ctx.file = label;
    auto asset = MakeNamedAsset(parsed, path, label, ctx);
    ReadAssetFields(*asset, parsed, ctx);
    return asset;
}

bool Assets::IsContentPath(std::string_view path) {
    return Engine::IsContentPath(path);
}

Asset* Assets::Load(std::string_view rawPath) {
    auto& store = Store();
    // Content names assets relative to its folder; a path that would leave it is refused, not followed.
    if (!IsContentPath(rawPath))
        throw ContentError(std::string(rawPath), "", "", "asset paths stay inside the content folder");
    std::string path = Normalize(rawPath);
    // Checked first, so added assets need no file on disk.
    if (auto it = store.added.find(path); it != store.added.end())
        return it->second.get();
    if (auto it = store.loaded.find(KeyOf(path)); it != store.loaded.end())
        return it->second.get();
    std::filesystem::path file = FindFile(path);
    if (file.empty())
        throw ContentError(path + ".json", "", "", "asset file not found");
    // The textual check above cannot see symbolic links; this one compares the resolved locations.
    if (!IsInsideContent(file))
        throw ContentError(path + file.extension().string(), "", "",
                           "the file lies outside the content folder");
    if (file.extension() == ".json")
        return LoadJsonAsset(file, path, ReadContentText(file, path + ".json"), path + ".json");
    auto loader = store.loaders.find(file.extension().string());
    std::unique_ptr<Asset> asset = loader->second(file);
    if (!asset)
        throw ContentError(path + file.extension().string(), "", "", "cannot load the file");
    Asset* raw = asset.get();
    raw->SetPath(path);
    // A name set by the loader is kept; otherwise the last part of the path serves.
    if (raw->Name().empty())
        raw->SetName(StemOf(path));
    // Cached before OnLoaded, so a Load of the same path from inside it finds this asset.
    store.loaded[KeyOf(path)] = std::move(asset);
    raw->OnLoaded();
    return raw;
}

// Load for optional assets. A file that does not exist gives null without a message, while a bad
// path or a ContentError during loading is logged first. Other exceptions pass through.
Asset* Assets::TryLoad(std::string_view rawPath) {
    if (!IsContentPath(rawPath)) {
        Log::Error(std::string(rawPath) + ": asset paths stay inside the content folder");
        return nullptr;
    }
    std::string path = Normalize(rawPath);
    auto& store = Store();
    // Both caches are asked before the disk, so an asset added from code is not taken for missing.
    if (!store.added.count(path) && !store.loaded.count(KeyOf(path)) && FindFile(path).empty())
        return nullptr;
    try {
        return Load(path);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

// Resolves links and ".." on both sides before comparing. If either path cannot be resolved, the
// file counts as outside.
bool Assets::IsInsideContent(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::weakly_canonical(Store().root, ec);
    if (ec)
        return false;
    std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
    if (ec)
        return false;
    // A root with a trailing slash ends in an empty component that no file path would match.
    if (root.filename().empty())
        root = root.parent_path();
    // Compared by whole components, so "/data/content2" does not count as inside "/data/content".
    auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return inRoot == root.end();
}

const std::filesystem::path& Assets::ContentRoot() {
    return Store().root;
}

// Assets loaded under the former root stay cached under its key and are found again once that root
// is set back.
void Assets::SetContentRoot(std::filesystem::path root) {
    Store().root = std::move(root);
}

// JSON wins over every registered extension when several files share a path. An empty result means
// none exists; filesystem errors count as absence too.
std::filesystem::path Assets::FindFile(std::string_view rawPath) {
    auto& store = Store();
    std::string path = Normalize(rawPath);
    std::error_code ec;
    std::filesystem::path json = store.root / (path + ".json");
    if (std::filesystem::is_regular_file(json, ec))
        return json;
    for (auto& [ext, loader] : store.loaders) {
        std::filesystem::path other = store.root / (path + ext);
        if (std::filesystem::is_regular_file(other, ec))
            return other;
    }
    return {};
}

// Turns a file into the path Load would take: "content/props/door.json" under "content" gives
// "props/door". A file outside the folder gives just its stem.
std::string Assets::ContentPathOf(const std::filesystem::path& file) {
    std::error_code ec;
    auto rel = std::filesystem::relative(file, Store().root, ec);
    std::string text = rel.generic_string();
    if (ec || text.empty() || text.starts_with(".."))
        return file.stem().string();
    rel.replace_extension();
    return rel.generic_string();
}

// Takes ownership and replaces an earlier asset of the same path. OnLoaded is not called here,
// unlike in AddFromJson.
Asset* Assets::Add(std::string path, std::unique_ptr<Asset> asset) {
    path = Normalize(path);
    Asset* raw = asset.get();
    raw->SetPath(path);
    if (raw->Name().empty())
        raw->SetName(StemOf(path));
    Keep(Store().added, path, std::move(asset));
    return raw;
}

Asset* Assets::AddFromJson(std::string path, std::string_view json, std::string label) {
    path = Normalize(path);
    return LoadJsonAsset({}, path, json, label.empty() ? path + ".json" : label);
}

void Assets::RegisterFileLoader(std::string extension, FileLoader loader) {
    // Accepts "ogg" as well as ".ogg", since lookups use the extension with its dot. Registering
    // one again replaces its loader.
    if (!extension.starts_with("."))
        extension.insert(0, ".");
    Store().loaders[std::move(extension)] = std::move(loader);
}

// Always throws, so callers get no value back after a type mismatch.
void Assets::WrongType(const Asset& a, const char* wanted) {
    throw ContentError(a.Path() + ".json", "", "",
                       "asset is a " + TypeRegistry::NameOf(a) + ", not a " + TypeRegistry::Demangle(wanted));
}

} // namespace Engine
