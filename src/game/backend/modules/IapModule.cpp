#include "game/backend/modules/IapModule.h"

#include "game/core/common/GameVariables.h"

namespace game {

void IapModule::IapPurchase(int masterIapId, float amount, const std::string& iapData) {
    Post(Parameters::Identified()
             .Add("master_iap_id", masterIapId)
             .Add("amount", amount)
             .Add("iap_data", iapData)
             .Method("iap.purchase"),
         onIapPurchaseSuccess, onIapPurchaseFailure);
}

void IapModule::GetMasterOffer() {
    Get(Parameters::Identified().Method("master.offerData"), onGetMasterOfferSuccess, onGetMasterOfferFailure);
}

void IapModule::GetAdsMasterData() {
    if (GameVariables::UserId != 0 && !GameVariables::accessToken->empty())
        Get(Parameters::Identified().Method("ad.partnerData"), onGetAdsMasterDataSuccess, onGetAdsMasterDataFailure);
}

void IapModule::GetMasterIapList() {
    Get(Parameters::Identified().Method("master.iapList"), MasterIapListSuccess, MasterIapListFailure);
}

} // namespace game
