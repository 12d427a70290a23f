/*
 * Keeps one process-wide cache of rasterised text runs, keyed by font path, pixel size and text.
 * Get looks the key up in the hash index: a hit moves its entry to the front of the list, while a
 * miss rasterises the run, puts it at the front and trims the back down to capacity. The list and
 * the index must change together, since the index holds iterators into the list.
 */
#include "platform/ui/TextRunCache.h"

#include <SDL_ttf.h>

#include <list>
#include <tuple>
#include <unordered_map>

#include "platform/render/Texture2D.h"
#include "platform/ui/FontLibrary.h"

namespace Engine::UI {
namespace {

struct Key {
    std::string path;
    int size;
    std::string text;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::size_t h = std::hash<std::string>()(k.text);
        h ^= std::hash<std::string>()(k.path) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h ^ (static_cast<std::size_t>(k.size) * 0x100000001b3ULL);
    }
};

struct Cache {
    using Entry = std::pair<Key, std::shared_ptr<Texture2D>>;
    std::list<Entry> order; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    std::size_t capacity = 2048;
    std::size_t rasterised = 0;

    void Trim() {
        while (order.size() > capacity) {
            // The index goes first, because its key is read from the list node that pop_back
            // destroys.
            index.erase(order.back().first);
            order.pop_back();
        }
    }
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::shared_ptr<Texture2D> Rasterise(const Key& key) {
    TTF_Font* font = FontLibrary::Get(key.path, key.size);
    if (!font)
        return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
    return surface ? Texture2D::FromSurface(surface) : nullptr;
}

} // namespace

std::shared_ptr<Texture2D> TextRunCache::Get(const std::string& fontPath, int pixelSize,
                                             const std::string& text) {
    if (text.empty())
        return nullptr;
    auto& c = State();
    Key key{fontPath, pixelSize, text};
    if (auto it = c.index.find(key); it != c.index.end()) {
        // Splicing relinks the node without copying it, so the iterator held in the index stays
        // valid.
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    auto texture = Rasterise(key);
    // A failure is not cached, so the next request for the same run tries again.
    if (!texture)
        return nullptr;
    ++c.rasterised;
    c.order.emplace_front(key, texture);
    c.index.emplace(std::move(key), c.order.begin());
    // With a capacity of 0 even the new entry is dropped here, but the local pointer still hands
    // the texture to the caller.
    c.Trim();
    return texture;
}

std::size_t TextRunCache::RasterisedCount() {
    return State().rasterised;
}
std::size_t TextRunCache::CachedCount() {
    return State().order.size();
}

void TextRunCache::SetCapacity(std::size_t runs) {
    State().capacity = runs;
    State().Trim();
}

void TextRunCache::Clear() {
    State().index.clear();
    State().order.clear();
}

} // namespace Engine::UI
