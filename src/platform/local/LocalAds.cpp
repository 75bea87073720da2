/*
 * Plays the ad service with test ads. `Load` takes a kind through `loading` into `loaded`, `Show`
 * uses it up and opens a `TestAd`, and `End` reports how the viewing went. The events of a viewing
 * go through `Announce`, which records them as well.
 */
#include "platform/AdService.h"

#include "engine/time/Delay.h"
#include "platform/ReachabilityService.h"
#include "platform/local/Install.h"
#include "platform/local/StandIn.h"
#include "platform/local/TestAd.h"

#include <set>

namespace platform::local {

namespace {

constexpr float RETRY_INTERVAL = 2;
constexpr float IMPATIENT_VIEWING = 0.5f;

/// Shows a test ad. Told to fail, it fails to show one; to cancel, it closes it early; to be slow, it has none loaded.
class LocalAds final : public AdService {
    void Start(std::string_view, const AdConsent&) override { isStarted = true; }
    void SetTesting(bool) override {}

    void Load(AdKind kind) override {
        // `insert` reports false while a load of this kind is under way, so repeated calls start
        // only one.
        if (isStarted && !loaded.contains(kind) && loading.insert(kind).second)
            engine::CallNextStep({this, [this, kind] { FinishLoading(kind); }});
    }

    void FinishLoading(AdKind kind) {
        // Offline, the kind stays in `loading` while this check repeats every 2 real seconds,
        // which keeps a further `Load` from starting a second chain.
        if (!Services::Reachability().IsReachable())
            return engine::CallAfter(RETRY_INTERVAL, {this, [this, kind] { FinishLoading(kind); }},
                                     engine::Timeline::Real);
        loading.erase(kind);
        loaded.insert(kind);
        onEvent.Raise(kind, AdEvent::Loaded);
    }

    bool IsLoaded(AdKind kind) const override {
        // Slow only hides the ad: `loaded` still fills and `Loaded` is still raised.
        return loaded.contains(kind) && standIn.GetBehaviour() != Behaviour::Slow;
    }

    void Show(AdKind kind) override {
        // Worked out before the erase below, because `IsLoaded` reads the same set. A second ad is
        // refused while one is in view.
        const bool canShow = IsLoaded(kind) && !view && standIn.GetBehaviour() != Behaviour::Fail;
        // The ad is spent even when it fails to show; if it stayed in the set, the `Load` below
        // would do nothing.
        loaded.erase(kind);
        if (!canShow) {
            Announce(kind, AdEvent::FailedToShow);
            return Load(kind);
        }
        Announce(kind, AdEvent::Shown);
        view = TestAd::Show(kind == AdKind::Rewarded, {this, [this, kind](bool finished) { End(kind, finished); }});
        if (standIn.GetBehaviour() == Behaviour::Cancel)
            engine::CallAfter(IMPATIENT_VIEWING, {view.Get(), &TestAd::Skip}, engine::Timeline::Real);
    }

    void End(AdKind kind, bool finished) {
        if (finished && kind == AdKind::Rewarded)
            Announce(kind, AdEvent::Finished);
        Announce(kind, AdEvent::Closed);
        // After an ad that ran to its end nothing is loaded here, so the caller has to ask for the
        // next one.
        if (!finished)
            Load(kind);
    }

    void Announce(AdKind kind, AdEvent event) {
        standIn.Record(engine::Json::Object({{"ad", engine::EnumName(kind)}, {"event", engine::EnumName(event)}}));
        // Recorded now but raised in the next step, so no listener runs inside `Show`.
        engine::CallNextStep({this, [this, kind, event] { onEvent.Raise(kind, event); }});
    }

    // Nothing leaves the machine, so there is nothing to agree to.
    void RequestConsent(std::string_view, engine::Callback<const AdConsent&> known) override {
        standIn.Answer({this, [known] { known({.zone = "NONE"}); }});
    }
    void LoadConsentForm(engine::Action formLoaded) override { standIn.Answer(std::move(formLoaded)); }

    StandIn standIn{"ads"};
    bool isStarted = false;
    std::set<AdKind> loading, loaded;
    engine::Ref<TestAd> view;
};

} // namespace

void InstallAds() {
    Services::Provide<AdService>(std::make_unique<LocalAds>());
}

} // namespace platform::local
