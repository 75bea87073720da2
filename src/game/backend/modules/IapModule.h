/*
 * Declares the shop module, whose methods are all static and report through static events. Callers
 * should set their handlers before they start a request, as replies go to these shared members and
 * not to the call. The base is inherited privately, so its helpers stay internal.
 */
#pragma once

#include "game/backend/models/AdConfigResponse.h"
#include "game/backend/models/IapModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class IapModule : BaseHandler {
public:
    // Both outcomes carry the same reply type, so one handler can serve both.
    static inline OneShot<IapPurchaseResponse> onIapPurchaseSuccess, onIapPurchaseFailure;
    static inline OneShot<MasterOffer> onGetMasterOfferSuccess, onGetMasterOfferFailure;
    static inline OneShot<AdConfigResponse> onGetAdsMasterDataSuccess, onGetAdsMasterDataFailure;
    static inline OneShot<MasterIapResponse> MasterIapListSuccess, MasterIapListFailure;

    static void IapPurchase(int masterIapId, float amount, const std::string& iapData);
    static PreparedRequest<IapPurchaseResponse> CreateIapPurchaseRequest(int masterIapId, float amount,
                                                                         const std::string& iapData);
    static void GetMasterOffer();
    /// Does nothing while signed out.
    static void GetAdsMasterData();
    static void GetMasterIapList();
};

} // namespace game
