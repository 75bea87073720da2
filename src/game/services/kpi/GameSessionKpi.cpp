/*
 * Follows bus events that say when the player enters or leaves a place, and keeps the current
 * places in an ordered set. On quitting, it reports the real-time clock, one place from that set
 * and the session's high score.
 */
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/kpi/KpiManager.h"

#include <set>

namespace game {

/// Reports how long the launch lasted, and where the player was on quitting.
class GameSessionKpi : public KpiBase {
    using Place = GameQuitTriggerPoint;

    void OnCreate() override {
        Follow(EventConstants::BeforeRegistration, Place::BeforeRegistration);
        Follow(EventConstants::InTutorial, Place::InTutorial);
        Follow(EventConstants::InGamePlay, Place::InGamePlay);
        Follow(EventConstants::InGameOver, Place::InGameOver);
        Follow(EventConstants::InMainMenu, Place::InMainMenu);
        Follow(EventConstants::InApp, Place::InIapProgress);
        Follow(EventConstants::InAds, Place::InAds);
    }

    void Follow(const engine::BusEvent<bool>& event, Place place) {
        // The event's flag tells entering from leaving. Because a set holds a place once, one
        // leave undoes repeated enters.
        event.AddListener({this, [this, place](bool entered) { entered ? Enter(place) : Leave(place); }});
    }

    void Enter(Place place) {
        places.insert(place);
        // BeforeRegistration is in the set from the start and has the lowest value, so it would
        // hide the places after it if it stayed.
        if (place == Place::InMainMenu)
            Leave(Place::BeforeRegistration);
    }
    void Leave(Place place) { places.erase(place); }

    void OnApplicationQuit() override {
        // With InGamePlay and InAds both present, InGamePlay is reported, as it comes first in the
        // enumeration.
        const Place place = places.empty() ? Place::BeforeRegistration : *places.begin();
        const auto hub = GameController::GetInstance();
        Log::Print("[GameSession] :: Exit in {}", engine::EnumName(place));
        // The controller may be gone by now; the score is then sent as empty text.
        AnalyticManager::Report(AnalyticParameterName::TotalSessionTime,
                                static_cast<float>(Time::Now(engine::Timeline::Real)), place,
                                hub ? std::to_string(hub->SessionHighScore()) : "");
    }

    /// Where the player is; of several, the first in the enumeration counts.
    std::set<Place> places{Place::BeforeRegistration};
};

REGISTER_COMPONENT(GameSessionKpi);

} // namespace game
