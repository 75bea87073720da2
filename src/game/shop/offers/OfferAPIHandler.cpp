/*
 * Fetches a sale from the backend and passes it on only if it is marked active and both of its
 * times can be parsed. The live InAppOffer, if there is one, takes over the data before the
 * caller's callback receives it. An inactive or unreadable reply ends without a callback.
 */
#include "game/shop/offers/OfferAPIHandler.h"

#include "engine/scene/Binder.h"
#include "game/backend/modules/IapModule.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/common/Log.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(OfferAPIHandler);

namespace {

std::optional<IapDiscountOfferData> ActiveSale(const MasterOfferDetail& reply) {
    const auto start = engine::DateTime::Parse(reply.start_time), end = engine::DateTime::Parse(reply.end_time);
    // The clock is not consulted here: the reply's own flag decides whether the sale is on.
    if (!reply.is_active || !start || !end)
        return std::nullopt;
    return IapDiscountOfferData{
        {.offer_name = Localizer::GetStyledData(reply.offer_name, FormatOptions::ALL_UPPER_CASE),
         .start_time = *start,
         .end_time = *end,
         .is_active = true},
        reply.discount};
}

} // namespace

void OfferAPIHandler::OnCreate() {
    if (Instance().Get() != this)
        GetObject().Destroy();
}

void OfferAPIHandler::GetActiveOffer(Callback<const BaseOfferData&> onSuccess) {
    const auto received = [onSuccess](const MasterOffer& reply) {
        const std::optional<IapDiscountOfferData> sale = ActiveSale(reply.offer_data);
        if (!sale)
            return;
        if (const auto offer = InAppOffer::Instance())
            offer->masterOfferData = sale;
        onSuccess(*sale);
    };
    // The listeners go in before the request is sent, so even an immediate reply finds them in
    // place.
    AwaitReply(IapModule::onGetMasterOfferSuccess, IapModule::onGetMasterOfferFailure, {this, received},
               [](const MasterOffer&) { Log::Print("The active offer could not be fetched"); });
    IapModule::GetMasterOffer();
}

Routine OfferAPIHandler::WaitForTimeOut(float seconds, Action callback) {
    co_await engine::RealSeconds(seconds);
    callback();
}

} // namespace game
