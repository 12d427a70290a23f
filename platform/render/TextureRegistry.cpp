#include "platform/render/TextureRegistry.h"

#include <utility>

#include "platform/engine/Signal.h"

namespace Engine {
namespace {

// Never destroyed: textures held by other statics may be released during the program's exit.
Signal<std::uint64_t>& Listeners() {
    static auto* listeners = new Signal<std::uint64_t>();
    return *listeners;
}

} // namespace

Subscription TextureRegistry::AddListener(Listener listener) {
    return Listeners().Add(std::move(listener));
}

void TextureRegistry::Released(std::uint64_t textureId) {
    Listeners().Raise(textureId);
}

} // namespace Engine
