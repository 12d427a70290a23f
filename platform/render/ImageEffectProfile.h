#pragma once

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"

namespace Engine {

/// A simple colour grade for a camera's picture: the frame is multiplied by `tint` and then `lift` is
/// added, both scaled by the component's weight. White tint and black lift change nothing.
class ImageEffectProfile : public Asset {
public:
    void Reflect(Reflector& r) override;

    Color tint = Color::White();
    Color lift = Color::Black();
};

} // namespace Engine
