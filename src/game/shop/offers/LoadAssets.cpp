#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/backend/config/AssetBundleManager.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/offers/StarterPackOffer.h"

namespace game {

/// Downloads the look of a running sale, and makes its pop-up below its own object.
class LoadAssets : public Component {
    /// The bundle is cached under this version, whatever remote configuration says.
    static constexpr int BUNDLE_VERSION = 5;

    void Bind(Binder& scene) override { scene.RequiredValue("offerSystem", offerSystem); }

    void OnCreate() override {
        EventConstants::RemoteConfigFetched.AddListener({this, &LoadAssets::OnFetchedData});
        // The fetch often ends before the gameplay scene is there.
        if (RemoteConfigInit::IsFetchComplete())
            OnFetchedData();
    }

    void OnFetchedData() {
        auto sale = RemoteConfigInit::GetRecord<InAppOfferData>(RcConstant::OfferSystem::IapDiscountOffer);
        if (!sale || !sale->isActive)
            return;
        sale->version = BUNDLE_VERSION;
        const auto create = [this, data = *sale](const AssetBundle& bundle) { CreateOffer(data, bundle); };
        AssetBundleManager::Instance()->DownloadBundle(sale->bundleLink, sale->version, {this, create});
    }

    void CreateOffer(const InAppOfferData& sale, const AssetBundle& bundle) {
        const std::optional<OfferLook> look = OfferLook::Find(bundle, "OfferSystem");
        if (!look || InAppOffer::Instance())
            return;
        Object& offer = offerSystem.Instantiate(&GetObject());
        offer.Get<InAppOffer>()->inAppOfferData = sale;
        offer.GetInChildren<InAppOffers::OfferScreen>(true)->SetLook(*look);
    }

    engine::Template offerSystem;
};

REGISTER_COMPONENT(LoadAssets);

} // namespace game
