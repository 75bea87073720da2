#pragma once

#include "engine/storage/Json.h"
#include "game/Engine.h"

namespace game {

/// Downloaded content for an offer. It is data only: `{"name": "...", "assets": {"banner": ..., ...}}`.
struct AssetBundle {
    std::string name;
    engine::OrderedMap<std::string, engine::Json> assets;

    void Fields(engine::JsonFields& f) { f("name", name)("assets", assets); }
};

class AssetBundleManager : public Component {
public:
    static Ref<AssetBundleManager> Instance() { return engine::FindSingleton<AssetBundleManager>(); }

    /// A version above 0 is downloaded once and cached. `done` runs in a later step, and only on success.
    /// Besides http(s) addresses, "bundle:NAME" gives the shipped assets/bundles/NAME.json.
    void DownloadBundle(const std::string& bundleUrl, int bundleVersion, Callback<const AssetBundle&> done);
    /// Every version of one bundle.
    static void ClearCachedBundle(const std::string& bundleUrl);
    static void ClearCache();

private:
    void OnCreate() override;
};

} // namespace game
