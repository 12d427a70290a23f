#include "platform/render/TextureRegistry.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    int id;
    TextureRegistry::Listener listener;
};

// Never destroyed: textures held by other statics may be released during the program's exit.
std::vector<Entry>& Listeners() {
    static auto* listeners = new std::vector<Entry>();
    return *listeners;
}

} // namespace

int TextureRegistry::AddListener(Listener listener) {
    static int next = 1;
    Listeners().push_back({next, std::move(listener)});
    return next++;
}

void TextureRegistry::RemoveListener(int id) {
    auto& all = Listeners();
    std::erase_if(all, [id](const Entry& e) { return e.id == id; });
}

void TextureRegistry::Released(std::uint64_t textureId) {
    for (auto& e : Listeners())
        e.listener(textureId);
}

} // namespace Engine
