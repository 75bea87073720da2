/*
 * Sends the shop and advertising requests and passes each reply to a pair of static events, one
 * for success and one for failure. The purchase is the only one sent with POST and the only one
 * also offered as an unsent request.
 */
#include "game/backend/modules/IapModule.h"

#include "game/core/common/GameVariables.h"

namespace game {

PreparedRequest<IapPurchaseResponse> IapModule::CreateIapPurchaseRequest(int masterIapId, float amount,
                                                                         const std::string& iapData) {
    return PreparedRequest<IapPurchaseResponse>(Parameters::Identified()
                                                    .Add("master_iap_id", masterIapId)
                                                    .Add("amount", amount)
                                                    .Add("iap_data", iapData)
                                                    .Method("iap.purchase"));
}

// Wraps the builder with the shared events. Code that needs handlers of its own can call the
// builder directly.
void IapModule::IapPurchase(int masterIapId, float amount, const std::string& iapData) {
    CreateIapPurchaseRequest(masterIapId, amount, iapData)
        .OnSuccess(Fire(onIapPurchaseSuccess))
        .OnFailure(Fire(onIapPurchaseFailure))
        .RequestPost();
}

void IapModule::GetMasterOffer() {
    Get(Parameters::Identified().Method("master.offerData"), onGetMasterOfferSuccess, onGetMasterOfferFailure);
}

void IapModule::GetAdsMasterData() {
    // Needs both the id and the token. Otherwise neither event fires, so a caller must not wait
    // for one.
    if (GameVariables::UserId != 0 && !GameVariables::accessToken->empty())
        Get(Parameters::Identified().Method("ad.partnerData"), onGetAdsMasterDataSuccess, onGetAdsMasterDataFailure);
}

void IapModule::GetMasterIapList() {
    Get(Parameters::Identified().Method("master.iapList"), MasterIapListSuccess, MasterIapListFailure);
}

} // namespace game
