#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPreview.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class MeshRenderer;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview {

/// Tints the shared materials of mesh renderers as a preview. The materials are shared with other
/// pieces, so the tint is taken back whenever this preview goes out of play.
class Preview_MeshRenderer : public Engine::Behaviour, public IPreview {
public:
    void TogglePreview(bool enable, bool skipAnim) override;
    void Reflect(Engine::Reflector& r) override;

    std::vector<Engine::Ref<Engine::MeshRenderer>> renders;
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color previewColor = Engine::Color::White();
    const Brasko::Data::DefaultTweenConfig* colorTweenConfig = nullptr;

protected:
    void OnDisable() override;

private:
    void SetAll(Engine::Color color);

    ::Tween::Sequence _seq;
    bool tinted_ = false;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview
