/*
 * Delivers offer bundles from one of three sources: the shipped assets, the cache folder or the
 * network. `DownloadBundle` tries the source at hand first and goes to the network when that gives
 * nothing; a good reply is then cached if its version is above 0. The two clearing methods rely on
 * the same folder layout, one folder per address with one file per version.
 */
#include "game/backend/config/AssetBundleManager.h"

#include "engine/assets/Assets.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "engine/saves/DataFolder.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Files.h"
#include "engine/time/Delay.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(AssetBundleManager);

namespace {

constexpr char CACHE_FOLDER[] = "bundles";
constexpr std::string_view SHIPPED_SCHEME = "bundle:";

/// By a hash, because the address comes from outside.
std::filesystem::path CacheFolder(const std::string& url) {
    return engine::DataFolder::Path(CACHE_FOLDER) / engine::crypto::ToHex(engine::crypto::Sha256(url));
}

std::optional<AssetBundle> ShippedBundle(const std::string& url) {
    // Cuts off the scheme: "bundle:spring" becomes "bundles/spring.json".
    const std::string file = fmt::format("bundles/{}.json", url.substr(SHIPPED_SCHEME.size()));
    // Checked against the list first, so an unknown name gives an empty result instead of a load
    // of an asset that isn't there.
    if (std::ranges::count(engine::Assets::List("bundles"), file) == 0)
        return std::nullopt;
    return engine::LoadJsonAsset<AssetBundle>(file);
}

} // namespace

void AssetBundleManager::OnCreate() {
    // Alone: the backend's other single components share its object.
    if (Instance().Get() != this)
        DestroyComponent();
}

void AssetBundleManager::DownloadBundle(const std::string& bundleUrl, int bundleVersion,
                                        Callback<const AssetBundle&> done) {
    // Version 0 and below neither read nor write the cache.
    const bool isCached = bundleVersion > 0;
    // Version 3 of an address is the file "3.json" in that address's folder, so a new version
    // never meets the old file.
    const std::filesystem::path cacheFile = CacheFolder(bundleUrl) / fmt::format("{}.json", bundleVersion);
    std::optional<AssetBundle> atHand;
    if (bundleUrl.starts_with(SHIPPED_SCHEME))
        atHand = ShippedBundle(bundleUrl);
    else if (isCached)
        atHand = engine::LoadJsonFile<AssetBundle>(cacheFile);
    if (atHand) {
        // Put off by a step, so that `done` doesn't run before this call has returned.
        engine::CallNextStep({this, [done, bundle = std::move(*atHand)] { done(bundle); }});
        return;
    }

    // Captures by copy, because the reply comes after this call's locals and reference parameters
    // are gone.
    const auto onReply = [=](const engine::HttpReply& reply) {
        Log::Print("Request sent");
        const engine::Result<AssetBundle> bundle = engine::ParseJson<AssetBundle>(reply.body);
        if (!reply.IsSuccess() || !bundle || bundle->name.empty())
            return Log::Print("Something went wrong");
        Log::Print("Bundle:{}", bundle->name);
        // Written only after the checks above, so a failed or nameless reply isn't cached. The raw
        // body is kept and parsed again on the next request.
        if (isCached)
            engine::WriteFile(cacheFile, reply.body);
        done(*bundle);
    };
    Log::Print("Download about to start");
    engine::Http::Get(bundleUrl, {this, onReply});
}

void AssetBundleManager::ClearCachedBundle(const std::string& bundleUrl) {
    // All versions share the address's folder, so no version number is needed.
    engine::RemoveFile(CacheFolder(bundleUrl));
}

void AssetBundleManager::ClearCache() {
    engine::RemoveFile(engine::DataFolder::Path(CACHE_FOLDER));
}

} // namespace game
