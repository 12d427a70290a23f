/*
 * A click takes one of two routes through the current game services, a review request or the store
 * page, and does nothing when there are no services.
 */
#include "game/Scripts/Module.UI/StoreReviewUtility.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/GameServices.h"

namespace Tovrin::Module::UI {

ENGINE_REGISTER(StoreReviewUtility);

void StoreReviewUtility::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Method("OnClickReview", &StoreReviewUtility::OnClickReview);
}

void StoreReviewUtility::OnClickReview() {
    const auto& services = Services::GameServices::Current();
    if (!services)
        return;
    if (services->MayRate())
        services->RequestReview();
    else
        services->OpenStorePage();
}

} // namespace Tovrin::Module::UI
