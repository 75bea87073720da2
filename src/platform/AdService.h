#pragma once

#include "platform/Services.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded };

/// A rewarded video that is watched to its end sends `Finished` and then `Closed`.
enum class AdEvent { Loaded, FailedToLoad, Shown, FailedToShow, Clicked, Finished, Closed, Expired };

/// What the player has agreed to, where the law asks for it.
struct AdConsent {
    std::string zone = "UNKNOWN", status = "UNKNOWN";
    bool shouldShowForm = false;
};

/// The ad mediation service. It holds one ad of each kind.
class AdService : public engine::System {
public:
    virtual void Start(std::string_view appKey, const AdConsent& consent) = 0;
    virtual void SetTesting(bool testing) = 0;
    /// After an ad that failed or was closed early, the service loads the next by itself.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    /// Covers the game and takes its input. Always ends in `Closed` or `FailedToShow`.
    virtual void Show(AdKind kind) = 0;

    virtual void RequestConsent(std::string_view appKey, engine::Callback<const AdConsent&> known) = 0;
    virtual void LoadConsentForm(engine::Action loaded) = 0;

    engine::Event<AdKind, AdEvent> onEvent;
};

} // namespace platform
