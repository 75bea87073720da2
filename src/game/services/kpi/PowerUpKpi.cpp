/*
 * Tallies power-ups from bus and player events while the component is enabled. SendEvent and
 * GetPowerupsDataString each hand out the tally and reset it, one as an analytics event and the
 * other as text.
 */
#include "game/services/kpi/PowerUpKpi.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/runner/PlayerController.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

REGISTER_COMPONENT(PowerUpKpi);

namespace {

/// "Shield:3,Magnet:1,"
std::string Listed(const engine::OrderedMap<AnalyticsPowerup, int>& counts) {
    std::string text;
    for (const auto& [kind, count] : counts)
        text += fmt::format("{}:{},", engine::EnumName(kind), count);
    return text;
}

} // namespace

void PowerUpKpi::OnEnable() {
    EventConstants::PowerUpCollected.AddListener({this, &PowerUpKpi::OnCollected});
    // A missed power-up counts as one that appeared; a collected one gets there through
    // OnCollected.
    EventConstants::MissedPowerUp.AddListener({this, &PowerUpKpi::OnAppeared});
    PlayerController::OnFlingCarpetSet.Add({this, &PowerUpKpi::OnCarpet});
    PlayerController::OnPowerUp.Add({this, &PowerUpKpi::OnPowerUp});
    // Shares its handler with the event above, so the flag holds whatever the latest of the two
    // said.
    PlayerController::OnSorrikPowerUp.Add({this, &PowerUpKpi::OnPowerUp});
}

// Mirrors OnEnable entry by entry; a listener added there needs its removal here, or it would
// still count while disabled.
void PowerUpKpi::OnDisable() {
    EventConstants::PowerUpCollected.RemoveListener({this, &PowerUpKpi::OnCollected});
    EventConstants::MissedPowerUp.RemoveListener({this, &PowerUpKpi::OnAppeared});
    PlayerController::OnFlingCarpetSet.Remove({this, &PowerUpKpi::OnCarpet});
    PlayerController::OnPowerUp.Remove({this, &PowerUpKpi::OnPowerUp});
    PlayerController::OnSorrikPowerUp.Remove({this, &PowerUpKpi::OnPowerUp});
}

void PowerUpKpi::OnCollected(AnalyticsPowerup kind) {
    ++tally.collectedPowerup[kind];
    // Taking three shields and missing one gives 3 collected and 4 appeared.
    OnAppeared(kind);
}

void PowerUpKpi::SendEvent() {
    // Takes the tally and leaves an empty one in a single step. Calling the other reader for the
    // same run afterwards would yield empty lists and zeros.
    const Tally run = std::exchange(tally, {});
    AnalyticManager::Report(AnalyticParameterName::PowerUps, Listed(run.collectedPowerup), Listed(run.appearedPowerup),
                            run.carpetActivatedCount, run.isPowerUpActive ? 1 : 0);
}

std::string PowerUpKpi::GetPowerupsDataString() {
    const Tally run = std::exchange(tally, {});
    return fmt::format("Powerups::Collected:{},Appeared:{},CarpetActivated:{},WasPowerupActiveWhenDied:{}",
                       Listed(run.collectedPowerup), Listed(run.appearedPowerup), run.carpetActivatedCount,
                       run.isPowerUpActive ? "True" : "False");
}

} // namespace game
