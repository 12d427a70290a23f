#pragma once

#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::UI {

/// The rating button: asks for the store review at once when the game services allow it now, and opens the
/// game's store page otherwise.
class StoreReviewUtility : public Engine::Behaviour {
public:
    void OnClickReview();
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI
