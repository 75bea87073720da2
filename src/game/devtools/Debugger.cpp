/*
 * Runs a panel of live values, sliders and cheats. Other code queues buttons through a static
 * call, and the panel builds them when it is enabled. Starting it links the sliders to their
 * labels and to the road, and each update then refreshes the readings. The cheats act on the
 * runner, the road or the profile, and those that need an object that may be absent look it up at
 * the time of use.
 */
#include "game/devtools/Debugger.h"

#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/track/road/RoadController.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(Debugger);

namespace {

// Buttons asked for but not built yet. The list stands apart from the panel, so one can be added
// while no panel exists.
Global<std::vector<std::pair<std::string, Action>>> waitingButtons;

// The label is captured by reference and has to outlive the slider's use of this callback.
void ShowValueOf(engine::ui::Slider& slider, engine::ui::Text& label) {
    const Callback<float> show{&label, [&label](float value) { label.SetText(fmt::to_string(value)); }};
    slider.onValueChanged.Add(show);
    // Called once by hand, as the slider reports only later changes.
    show(slider.Value());
}

} // namespace

void Debugger::AddDebug(std::string name, Action action) {
    waitingButtons->emplace_back(std::move(name), std::move(action));
}

void Debugger::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.RequiredValue("debugButton", debugButton);
    scene.Field("contentRoot", contentRoot);
    scene.Field("testPanel", testPanel);
    scene.Field("movingObstacleProbability", movingObstacleProbability);
    scene.Field("jumpDistance", jumpDistance);
    scene.Field("jumpHeight", jumpHeight);
    scene.Field("jumpDistanceValue", jumpDistanceValue);
    scene.Field("jumpHeightValue", jumpHeightValue);
    scene.Field("movingObsProbText", movingObsProbText);
    scene.Field("runTime", runTime);
    scene.Field("headstartDistanceStart", headstartDistanceStart);
    scene.Field("distanceTravelledText", distanceTravelledText);
    scene.Field("playerSpeedText", playerSpeedText);
    scene.Field("userIdText", userIdText);
    scene.Field("adSourceText", adSourceText);
    scene.Field("coinText", coinText);

    scene.Field("invisibleToggle", invisibleToggle);
    invisibleToggle->onValueChanged.Add(OnToggleInVisible);
    scene.Operation("OnFetchRemoteConfig", OnFetchRemoteConfig);
    scene.Operation("AddCoin", {this, &Debugger::AddCoin});
    scene.Operation("BackButtonPressed", {this, &Debugger::BackButtonPressed});
}

void Debugger::OnEnable() {
    coinText->SetText("");
    // The list is emptied as it is taken, so opening the panel again does not build the same
    // buttons twice.
    for (auto& [name, action] : std::exchange(*waitingButtons, {})) {
        Object& button = debugButton.Instantiate(contentRoot.Get());
        button.Get<engine::ui::Button>()->onClick.Add(std::move(action));
        button.GetInChildren<Text>(true)->SetText(name);
    }
}

void Debugger::OnStart() {
    ShowValueOf(*jumpDistance, *jumpDistanceValue);
    ShowValueOf(*jumpHeight, *jumpHeightValue);
    // The value is set before the listener is added, so that showing the road's probability does
    // not write it back. The label is filled by hand for the same reason.
    if (const auto road = RoadController::GetInstance())
        movingObstacleProbability->SetValue(road->GetMovingObstacleProbability());
    movingObsProbText->SetText(fmt::to_string(movingObstacleProbability->Value()));
    movingObstacleProbability->onValueChanged.Add({this, &Debugger::ChangeMovingObstacleProbability});
}

void Debugger::OnUpdate() {
    userIdText->SetText(fmt::to_string(UserDetail::Profile().userId));
    if (const auto runner = GameController::Runner()) {
        distanceTravelledText->SetText(CountText(runner->DistanceTravelled()));
        playerSpeedText->SetText(fmt::to_string(runner->playerSpeed));
        headstartDistanceStart->SetText(CountText(runner->headtstartDistanceStart()));
    }
    if (const auto score = ScoreManager::GetInstance())
        runTime->SetText(CountText(score->time));
    if (const auto ads = SorrikAdManager::Instance())
        adSourceText->SetText(engine::EnumName(ads->GetActiveAdSourceType()));
}

// May come before OnStart, since ShowValueOf then shows whatever value it finds.
void Debugger::Init(float distance, float height) {
    jumpDistance->SetValue(distance);
    jumpHeight->SetValue(height);
}

float Debugger::GetJumpDistance() const {
    return jumpDistance->Value();
}

float Debugger::GetJumpHeight() const {
    return jumpHeight->Value();
}

// Only ever switches invisibility on; with the toggle off, the runner is left as it is.
void Debugger::ApplySwitchesTo(PlayerController& runner) const {
    if (invisibleToggle->IsOn())
        runner.SetDebugInvisible(true);
}

// The label follows the slider even when there is no road to take the value.
void Debugger::ChangeMovingObstacleProbability(float probability) {
    if (const auto road = RoadController::GetInstance())
        road->SetMovingObstacleProbability(probability);
    movingObsProbText->SetText(fmt::to_string(probability));
}

// Without a runner this does nothing, but the toggle keeps its state and ApplySwitchesTo hands it
// to the next one.
void Debugger::OnToggleInVisible(bool invisible) {
    if (const auto runner = GameController::Runner())
        runner->SetDebugInvisible(invisible);
}

void Debugger::OnFetchRemoteConfig() {
    Log::Print("[RemoteConfigFetch] ::: {}", RemoteConfigInit::IsFetchComplete());
    if (const auto config = RemoteConfigInit::Instance())
        config->FetchedData();
}

// Text that is not a number, or a run in progress, adds nothing; the panel still closes and the
// field is cleared.
void Debugger::AddCoin() {
    const auto amount = engine::ParseInt(coinText->GetText());
    if (amount && !GameController::IsInState(GameState::Playing)) {
        // The server is sent the amount as typed, while the count below is changed at once,
        // without waiting for a reply.
        AddCoins(*amount);
        int& coins = UserDetail::Profile().coinCount;
        // Negative amounts take coins away, down to 0 at the lowest: 100 with -300 leaves 0. A sum
        // too large for an int stops at the limit instead of wrapping round.
        coins = std::max(engine::SaturatingSum(coins, *amount), 0);
        // Comes after the count has changed, so that listeners read the new one.
        EventConstants::ItemsModified.Broadcast();
    }
    BackButtonPressed();
    coinText->SetText("");
}

void Debugger::AddCoins(int amount) {
    // Both callbacks are empty, so neither success nor failure is reported back.
    RESTApiService::Request(Parameters::Identified().Add("debug_coins", amount).Method("debug.addResource"), {}, {});
}

} // namespace game
