/*
 * Describes the per-bundle record and the component that holds all such records. The list is read
 * while the component binds, and `GetCurrentAppConfig` then picks the record whose `bundleID`
 * equals `currentBundleID`. Callers therefore need the component to be in the scene and bound
 * before they ask.
 */
#pragma once

#include "engine/storage/Json.h"
#include "game/Engine.h"

namespace game {

// The values run from IPhone = 0 to Kindle = 4, so a new entry in the middle would renumber those
// after it.
enum class Platform { IPhone, IPad, Android, Universal, Kindle };

/// The texts and ids of one store bundle.
struct AppConfig {
    // The key under which the controller files the record.
    std::string bundleID;
    std::string version;
    std::string sdkApplicationKey;
    // The empty braces make it IPhone, the enumerator with value 0, until a value is read.
    Platform platform{};
    std::string productSKUPrefix;
    std::string privacyPolicyLink;
    std::string facebookID;
    std::string facebookNamespace;
    std::string facebookSecret;
    std::string facebookPageLink;
    std::string facebookPostName;
    std::string facebookPostLinkToImage;
    std::string facebookPostPicPath;
    std::string itunesID;
    std::string itunesURL;
    std::string reviewURL;
    std::string appTitleID;
    std::string premiumPointNameID;
    std::string reviewAppTitle;
    std::string reviewAppDesc;
    std::string quitAppTitle;
    std::string quitAppDesc1;
    std::string quitAppDesc2;
    std::string quitAppConfirmText;
    std::string quitAppCancelText;
    std::string googleGameServicesID;
    std::string googlePlayStoreLink;
    std::string appStoreLink;

    // Ties each JSON key to its member. A new member needs its pair here as well, or it keeps its
    // initial value.
    void Fields(engine::JsonFields& f) {
        f("bundleID", bundleID)("version", version)("sdkApplicationKey", sdkApplicationKey)("platform", platform);
        f("productSKUPrefix", productSKUPrefix)("privacyPolicyLink", privacyPolicyLink)("facebookID", facebookID);
        f("facebookNamespace", facebookNamespace)("facebookSecret", facebookSecret);
        f("facebookPageLink", facebookPageLink)("facebookPostName", facebookPostName);
        f("facebookPostLinkToImage", facebookPostLinkToImage)("facebookPostPicPath", facebookPostPicPath);
        f("itunesID", itunesID)("itunesURL", itunesURL)("reviewURL", reviewURL)("appTitleID", appTitleID);
        f("premiumPointNameID", premiumPointNameID)("reviewAppTitle", reviewAppTitle)("reviewAppDesc", reviewAppDesc);
        f("quitAppTitle", quitAppTitle)("quitAppDesc1", quitAppDesc1)("quitAppDesc2", quitAppDesc2);
        f("quitAppConfirmText", quitAppConfirmText)("quitAppCancelText", quitAppCancelText);
        f("googleGameServicesID", googleGameServicesID)("googlePlayStoreLink", googlePlayStoreLink);
        f("appStoreLink", appStoreLink);
    }
};

/// Picks this build's record from the JSON list that `appConfigs` names.
class AppConfigController : public Component {
public:
    static Ref<AppConfigController> Instance() { return engine::FindSingleton<AppConfigController>(); }
    // The reference points into the controller's own map, so copy the record if it has to outlive
    // the controller.
    static const AppConfig& GetCurrentAppConfig();

private:
    void Bind(Binder& scene) override;

    engine::OrderedMap<std::string, AppConfig> configs;
    // Must equal the `bundleID` of one loaded record.
    std::string currentBundleID;
};

} // namespace game
