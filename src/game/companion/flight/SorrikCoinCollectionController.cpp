/*
 * Flies one coin swoop in stages: in from behind the runner, up to the top, a short hover, a dive
 * at the first coin, then a chase from coin to coin. Tweens and routines drive the stages up to
 * the end of the dive, each starting the next; from there OnUpdate takes over through
 * _startCoinCollection. The queue _coinControllers holds the coins of the one chosen set. When it
 * runs empty, or no coins are found, Deactivate returns the bird and runs the callback given to
 * Activate.
 */
#include "game/companion/flight/SorrikCoinCollectionController.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/companion/flight/SorrikController.h"
#include "game/companion/flight/SorrikPowerUpController.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/coins/CoinController.h"
#include "game/track/coins/CoinSetController.h"

namespace game {

REGISTER_COMPONENT(SorrikCoinCollectionController);

namespace {

/// 0 at the runner's starting speed and 1 at his top speed; a stumble or a boost takes it beyond.
float CalculatePlayerSpeedPercent() {
    const GlobalSettings& settings = *GlobalSettings::GetInstance();
    return (GameController::Runner()->playerSpeed - settings.playerSpeedStart) /
           (settings.playerSpeedMax - settings.playerSpeedStart);
}

/// A number that goes with the runner's speed.
struct BySpeed {
    float slow, fast;

    float Clamped() const { return engine::Lerp(slow, fast, CalculatePlayerSpeedPercent()); }
    // std::lerp goes on past both ends, so a boosted runner gets a quicker dive: at a speed share
    // of 1.2, DIVE_TIME gives 1.4 - 1.2 * 0.7 = 0.56 seconds.
    float Unclamped() const { return std::lerp(slow, fast, CalculatePlayerSpeedPercent()); }
};

constexpr BySpeed ENTRY_LEAD{4, 20}, ENTRY_TIME{0.5f, 0.25f}, TOP_LEAD{8, 20};
constexpr BySpeed LEAST_COIN_DISTANCE{20, 80}, DIVE_TIME{1.4f, 0.7f}, CHASE_RATE{6, 8};
constexpr float TOP_TIME = 0.5f;
constexpr float HOVER_TIME = 0.5f;
constexpr float RESUME_DELAY = 1;
/// From this share of the top speed on, the bird looks two cells ahead instead of one.
constexpr float FAR_SIGHT_SPEED = 0.6f;
constexpr Vec3 DIVE_END_OFFSET{0, 1.3f, -3};

} // namespace

void SorrikCoinCollectionController::Bind(Binder& scene) {
    scene.Sibling(_sorrikController);
    scene.Sibling(powerUpFlight);
    scene.RequiredValue("coinCollectTemplate", coinCollectTemplate);
    scene.RequiredValue("coinTemplate", CoinTemplate);
    scene.Value("coinCollectCurve", CoinCollectCurve);
    scene.Value("coinCollectScaleCurve", CoinCollectScaleCurve);
    scene.Value("coinCollectTime", CoinCollectTime);
}

void SorrikCoinCollectionController::Activate(Action onDeactivate) {
    _sorrikController->CheckAndSetMaterial();
    _onFlyBack = std::move(onDeactivate);
    isSorrikCoinCollectionActive = true;
    // A carry comes first and holds the swoop before it has moved the bird. A power-up flight is
    // paused and the bird climbs from where he is, without the entry from behind.
    if (_sorrikController->IsSorrikCachingActive()) {
        Pause();
    } else if (powerUpFlight->isSorrikPowerUpActive) {
        powerUpFlight->Pause();
        FlyToTop();
    } else {
        MoveFromPlayerBack();
    }
}

void SorrikCoinCollectionController::MoveFromPlayerBack() {
    _sorrikController->PlayAnimation(_sorrikController->animation.flyAnimation);
    _sorrikController->FlyIn(ENTRY_LEAD.Clamped(), ENTRY_TIME.Clamped())
        .SetEase(engine::Ease::InOutSine)
        .OnComplete({this, &SorrikCoinCollectionController::FlyToTop});
}

void SorrikCoinCollectionController::FlyToTop() {
    const auto hover = [this] {
        _sorrikController->DelayedExecution({this, &SorrikCoinCollectionController::InitiateCoinSelection}, HOVER_TIME);
    };
    const Vec3 to = SorrikController::AheadOfRunner(Sorrik::UpperFlyHeight, TOP_LEAD.Clamped());
    engine::tween::Move(GetObject(), to, TOP_TIME).SetEase(engine::Ease::InOutSine).OnComplete({this, hover});
}

void SorrikCoinCollectionController::InitiateCoinSelection() {
    IsSwoopEnabled = true;
    const auto firstCoin = [this] { return _coinControllers.front()->GetObject().Position(); };
    bool found = SelectCoins(GetSelectedCoinSet(CalculatePlayerSpeedPercent()));
    // The first test keeps firstCoin from reading the front of an empty queue. A first coin too
    // near along the road leads to a second pick, two cells ahead. That pick replaces the first,
    // so if it finds nothing the swoop ends even though the nearer set had coins.
    if (found && std::abs(firstCoin().z - GetObject().Position().z) < LEAST_COIN_DISTANCE.Clamped())
        found = SelectCoins(GetSelectedCoinSet(FAR_SIGHT_SPEED));
    if (!found)
        return Deactivate();
    // The dive aims at where the coin is now; the chase in OnUpdate reads its position afresh.
    coinTarget = firstCoin();
    StartRoutine(MoveToFirstCoin(DIVE_TIME.Unclamped()));
}

Ref<CoinSetController> SorrikCoinCollectionController::GetSelectedCoinSet(float playerSpeedInPercent) {
    Ref<RoadCell> cell = GameController::Runner()->currentCell;
    // A share of 0.59 looks one cell ahead, 0.6 already two. The walk ends early with a null cell
    // where the road has no next one.
    for (int ahead = playerSpeedInPercent < FAR_SIGHT_SPEED ? 1 : 2; cell && ahead > 0; --ahead)
        cell = cell->GetNext();
    if (!cell)
        return nullptr;

    // A copy: what the cell itself lists goes back to the coin pools with it, and the coins on a roof must not.
    std::vector<Ref<Object>> sets = cell->coinObject;
    // Null obstacles and those without coins are passed over. The object added is the one that
    // holds the set, not the obstacle, because the pick below looks for the CoinSetController on
    // the object itself.
    for (const Ref<Object>& obstacle : cell->obstacleObject)
        if (const auto set = obstacle ? obstacle->GetInChildren<CoinSetController>() : nullptr)
            sets.emplace_back(&set->GetObject());
    Log::Print("CoinsToBeSelected : {}", sets.size());
    return sets.empty() ? nullptr : engine::Random::Pick(sets)->Get<CoinSetController>();
}

bool SorrikCoinCollectionController::SelectCoins(const Ref<CoinSetController>& set) {
    // Cleared first, so that a null set or one without active coins leaves the queue empty and
    // returns false.
    _coinControllers.clear();
    if (set)
        std::ranges::copy_if(set->Coins(), std::back_inserter(_coinControllers),
                             [](const auto& coin) { return coin->GetObject().IsActive(); });
    return !_coinControllers.empty();
}

Routine SorrikCoinCollectionController::MoveToFirstCoin(float time) {
    co_await engine::NextFrame();
    const Vec3 from = GetObject().Position();
    const Vec3 to = coinTarget + DIVE_END_OFFSET;
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / time;
        // Progress can overshoot on the last frame, and the clamp makes the bird end exactly on
        // the target: with a time of 1.4 and frames of 0.5 seconds it runs 0.36, 0.71, 1.07, the
        // last held to 1.
        GetObject().SetPosition(engine::Slerp(from, to, engine::Clamp01(progress)));
        co_await engine::NextFrame();
    }
    _startCoinCollection = true;
}

void SorrikCoinCollectionController::OnUpdate() {
    if (!_startCoinCollection || (isSorrikCoinCollectionActive && IsPaused))
        return;
    // Coins that were destroyed or switched off since the pick drop out here, so the front of the
    // queue is one that can still be taken. The null test has to come first.
    std::erase_if(_coinControllers, [](const auto& coin) { return !coin || !coin->GetObject().IsActive(); });
    if (_coinControllers.empty())
        return Deactivate();

    CoinController& coin = *_coinControllers.front();
    // Read before the coin may leave the queue, so the step at the end still has a target on the
    // frame in which the last coin is taken.
    coinTarget = coin.GetObject().Position();
    if (coin.CanCollectCoin(GetObject().Position())) {
        coin.CollectCoin();
        coinCollectTemplate.Instantiate(GetObject().Position());
        _coinControllers.pop_front();
    }
    _sorrikController->EaseTowards(coinTarget, CHASE_RATE.Unclamped());
}

void SorrikCoinCollectionController::Deactivate() {
    _startCoinCollection = false;
    IsSwoopEnabled = false;
    isSorrikCoinCollectionActive = false;
    _sorrikController->MoveMiddle();
    _sorrikController->MoveUp();
    _sorrikController->OnDeactivateCoinCollection();
    // The callback is moved out of the member before it runs, so one that starts a new swoop can
    // store its own callback without having it wiped. It comes last, when the flags are already
    // reset.
    std::exchange(_onFlyBack, {})();
}

void SorrikCoinCollectionController::PauseIfActive() {
    if (isSorrikCoinCollectionActive)
        Pause();
}

void SorrikCoinCollectionController::Resume() {
    IsPaused = false;
    MoveFromPlayerBack();
}

void SorrikCoinCollectionController::ResumeIfActive() {
    if (isSorrikCoinCollectionActive)
        engine::CallAfter(RESUME_DELAY, {this, &SorrikCoinCollectionController::Resume});
}

} // namespace game
