#pragma once

#include "game/Engine.h"

namespace game {

struct GetConfigResponse;

/// Stops the game behind a pop-up when the server demands a newer build, and remembers that for an offline start.
class ForceUpdateChecker : public Component {
public:
    /// Raised when a demand that was remembered turns out to hold no longer, so that the splash can go on.
    static inline Event<> onFreed;

    static Ref<ForceUpdateChecker> GetInstance() { return engine::FindSingleton<ForceUpdateChecker>(); }
    /// While this holds, the splash keeps the home screen back.
    static bool IsUpdatePending();
    static bool IsUpdateRequired(std::string_view serverVersion, std::string_view currentVersion);

    void CheckBuildVersionOnlineForForceUpdate();
    /// Asks the server unless it has answered in this launch or is being asked now.
    void CheckIfUnchecked();
    void CheckBuildVersionOffline();

private:
    void Bind(Binder& scene) override;
    void OnStart() override;
    void OnUpdate() override;
    void Judge(const GetConfigResponse& config);
    void Block();
    void Free();
    void UpdateGame();
    void ReportAnalytic(const GetConfigResponse& config) const;

    Ref<Object> forceUpdatePopup;
    std::string buildVersion;
    std::string storePageUrl;
    bool isAsking = false;
    /// The time scale to go back to; set while the game is blocked.
    std::optional<float> frozenScale;
};

} // namespace game
