/*
 * Reports a feeding together with the place it happened in, which is worked out from the screens
 * that exist at that moment.
 */
#include "game/services/kpi/PetFeedingKpi.h"

#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/hud/result/ResultScreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/upsell/DynamicPopUp.h"

namespace game {

REGISTER_COMPONENT(PetFeedingKpi);

namespace {

PetFeedTriggerPoint TriggerPoint() {
    // Checked first, so a result screen wins even when a character offer is open as well.
    if (engine::FindComponent<ResultScreen>())
        return PetFeedTriggerPoint::ResultScreen;
    const auto isCharacterOffer = [](const Ref<DynamicPopUp>& popUp) {
        // A pop-up component can exist while its screen is hidden, so both its type and its
        // visible state count.
        return popUp->popUpType == DpPopUpType::Character && popUp->PopUpScreen()->IsActive();
    };
    if (std::ranges::any_of(engine::FindComponents<DynamicPopUp>(), isCharacterOffer))
        return PetFeedTriggerPoint::DynamicPopupHome;
    return PetFeedTriggerPoint::SorrikScreen;
}

} // namespace

void PetFeedingKpi::OnPetFeed() {
    Log::Print("Pet feed");
    AnalyticManager::Report(AnalyticParameterName::PetFeed, TriggerPoint(), 1, UserDetail::Profile().FeatherCount);
}

} // namespace game
