/*
 * Defines the deployment settings as plain records, each loaded from its own JSON asset.
 * `LoadSettings` takes the record's `NAME`, lets `SettingsFile` turn it into a path and parses the
 * asset through the record's `Fields`. Records without a `NAME` are only parts of others. The
 * quoted texts in `Fields` are the JSON keys, so renaming one means changing the asset as well.
 */
#pragma once

#include "engine/storage/Json.h"

namespace game {

/// What differs between deployments, by its name below assets/settings/.
namespace GlobalSettingsConstants {
// The asset's file name follows from this text: "Ads Data" is read from "settings/ads_data.json".
// Changing the text means renaming the file.
inline constexpr char AdsObject[] = "Ads Data";
inline constexpr char AnalyticsObject[] = "Analytics Settings";
inline constexpr char BuildSettingsObject[] = "Build Settings";
inline constexpr char LogsSettingsObject[] = "Logs Settings";
inline constexpr char ServerEndpointObject[] = "Server Endpoint";
} // namespace GlobalSettingsConstants

/// "Build Settings" is the asset "settings/build_settings.json".
std::string SettingsFile(std::string_view name);

/// `LoadSettings<BuildSettings>().androidVersion`. Throws `AssetError`.
template <class T>
T LoadSettings() {
    // Nothing is kept here, so each call loads the asset again; hold on to the result if it is
    // needed often. `T` must have a static `NAME`.
    return engine::LoadJsonAsset<T>(SettingsFile(T::NAME));
}

/// The two production texts are joined as they are, so the second ends in "?". Empty ones mean the local backend.
struct ServerEndpoint {
    static constexpr auto NAME = GlobalSettingsConstants::ServerEndpointObject;

    std::string restApiProdBaseUrl;
    std::string restApiProdEndUrl;
    std::string restApiTestBaseUrl;
    std::string restApiTestEndUrl;
    std::string applicationKey;

    void Fields(engine::JsonFields& f) {
        f("restApiProdBaseUrl", restApiProdBaseUrl)("restApiProdEndUrl", restApiProdEndUrl);
        f("restApiTestBaseUrl", restApiTestBaseUrl)("restApiTestEndUrl", restApiTestEndUrl);
        f("applicationKey", applicationKey);
    }
};

// One version text per platform, used for each of the two endpoints in `BuildSettings`.
struct EndPointVersion {
    std::string androidVersion;
    std::string iosVersion;

    void Fields(engine::JsonFields& f) { f("androidVersion", androidVersion)("iosVersion", iosVersion); }
};

struct BuildSettings {
    static constexpr auto NAME = GlobalSettingsConstants::BuildSettingsObject;

    bool isProductionBuild = false;
    bool useAppVersion = false;
    EndPointVersion testEndpoint;
    EndPointVersion productionEndpoint;
    // The build's own version, apart from those in the endpoints above. `ForceUpdateChecker`
    // compares this one with the server's demand.
    std::string androidVersion;
    std::string iosVersion;
    // The page that the forced update's button opens.
    std::string storePageUrl;
    // Joined into one text by `GetRemiderString`, one per line.
    std::vector<std::string> reminders;

    std::string GetRemiderString() const;

    void Fields(engine::JsonFields& f) {
        f("isProductionBuild", isProductionBuild)("useAppVersion", useAppVersion)("testEndpoint", testEndpoint);
        f("productionEndpoint", productionEndpoint)("androidVersion", androidVersion)("iosVersion", iosVersion);
        f("storePageUrl", storePageUrl)("reminders", reminders);
    }
};

// Both switches start as off.
struct EndPointLogsToggle {
    bool editorLogs = false;
    bool nonEditorLogs = false;

    void Fields(engine::JsonFields& f) { f("editorLogs", editorLogs)("nonEditorLogs", nonEditorLogs); }
};

// Holds the log switches separately for the test and the production endpoint.
struct LogsSettings {
    static constexpr auto NAME = GlobalSettingsConstants::LogsSettingsObject;

    EndPointLogsToggle testEndpoint;
    EndPointLogsToggle productionEndpoint;

    void Fields(engine::JsonFields& f) { f("testEndpoint", testEndpoint)("productionEndpoint", productionEndpoint); }
};

// Three independent switches, off at first; `AnalyticSettings` has one set for development and one
// for production.
struct AnalyticToggle {
    bool analyticsEvents = false;
    bool secondAttribution = false;
    bool installAttribution = false;

    void Fields(engine::JsonFields& f) {
        f("analyticsEvents", analyticsEvents)("secondAttribution", secondAttribution);
        f("installAttribution", installAttribution);
    }
};

struct AnalyticSettings {
    static constexpr auto NAME = GlobalSettingsConstants::AnalyticsObject;

    AnalyticToggle development;
    AnalyticToggle production;
    // Shared by both sets, unlike the switches.
    std::string attributionApiKey;

    void Fields(engine::JsonFields& f) {
        f("development", development)("production", production)("attributionApiKey", attributionApiKey);
    }
};

struct EndPointAdUnitId {
    std::string androidAdUnitId;
    std::string iosAdUnitId;

    void Fields(engine::JsonFields& f) { f("androidAdUnitId", androidAdUnitId)("iosAdUnitId", iosAdUnitId); }
};

// Four ids in all, by endpoint and platform: the banner for Android under test is
// `bannerAds.testEndPoint.androidAdUnitId`.
struct AdUnitId {
    EndPointAdUnitId testEndPoint;
    EndPointAdUnitId productionEndPoint;

    // These keys have a capital P in "EndPoint", while `BuildSettings` and `LogsSettings` write
    // "testEndpoint". Keep the difference when editing the assets.
    void Fields(engine::JsonFields& f) { f("testEndPoint", testEndPoint)("productionEndPoint", productionEndPoint); }
};

struct AdsData {
    static constexpr auto NAME = GlobalSettingsConstants::AdsObject;

    // Off until the asset says otherwise.
    bool enableAds = false;
    // The application's id has the same four variants as the ad units, so it shares their type.
    AdUnitId appId;
    AdUnitId bannerAds;
    AdUnitId interstitialAds;
    AdUnitId rewardAds;
    std::string mediationAppKey;

    void Fields(engine::JsonFields& f) {
        f("enableAds", enableAds)("appId", appId)("bannerAds", bannerAds)("interstitialAds", interstitialAds);
        f("rewardAds", rewardAds)("mediationAppKey", mediationAppKey);
    }
};

} // namespace game
