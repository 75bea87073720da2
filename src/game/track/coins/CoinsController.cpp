/*
 * Fills road cells with pooled coin sets and sounds the pickups. AttachCoinsToCell lets
 * SpawnCoinPosition match shapes against the free points, and Place then fetches each set and
 * records it on the cell, where ReleaseCoins later finds it. The pools are created in OnStart, so
 * sets can be laid only after that. Each CoinEvent raises the chime's pitch and restarts a timer,
 * which UpdateMethod runs down to end the streak.
 */
#include "game/track/coins/CoinsController.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameUpdater.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/coins/CoinSetController.h"
#include "game/track/road/RoadCell.h"
#include "game/track/road/SegmentManager.h"

namespace game {

REGISTER_COMPONENT(CoinsController);

namespace {

using CoinType = CoinsController::CoinType;

constexpr int LANES = SegmentManager::MAX_LANE_COUNT;
constexpr std::size_t MAX_SETS_PER_CELL = 2;
constexpr Vec3 SET_LIFT{0, 1, 0};
constexpr float STREAK_TIME = 0.7f;
constexpr float PITCH_STEP = 0.05f;
constexpr float MAX_PITCH = 3;

/// The room that a set needs. Points are counted from the free one that leads into it, a row before its first coin.
struct Shape {
    CoinType type;
    bool movesLeft;
    // The highest point that may lead in; later ones are passed over even if the whole shape is
    // free.
    int lastLeadIn;
    // Offsets that must all be free. A straight set led in from point 4 needs 7, 10 and 13.
    std::vector<int> points;
};

// Tried in this order, each for one set at most. The shape that needs the most points picks first,
// and Slant gets a turn only if one of the others found no room.
const Shape SHAPES[] = {
    {CoinType::Slant_Straight, true, 19, {3, 5, 6, 8, 11}},
    {CoinType::Straight, false, 21, {3, 6, 9}},
    {CoinType::Slant, true, 22, {2, 3, 5}},
};

// Returns the lowest lead-in that fits. The points must be in ascending order for the binary
// search.
std::optional<int> FindLeadIn(const Shape& shape, const std::vector<int>& freePoints) {
    for (const int leadIn : freePoints) {
        // A shape that moves left cannot start from lane 0, where its offsets would wrap into
        // another row. With three lanes, offset 5 from point 3 gives 8, the far lane of the next
        // row.
        if (leadIn > shape.lastLeadIn || (shape.movesLeft && leadIn % LANES == 0))
            continue;
        const auto isFree = [&](int offset) { return std::ranges::binary_search(freePoints, leadIn + offset); };
        if (std::ranges::all_of(shape.points, isFree))
            return leadIn;
    }
    return std::nullopt;
}

bool IsSparse(RoadCell::cellType type) {
    return type == RoadCell::cellType::I_Tile_Bridge || type == RoadCell::cellType::I_Tile_Tunnels;
}

} // namespace

void CoinsController::Bind(Binder& scene) {
    for (SetPool& set : pools)
        scene.RequiredValue(fmt::format("coinTile_{}", engine::EnumName(set.type)), set.tile);
    scene.Value("poolInstanceCount", poolInstanceCount);
    scene.Value("audioCoin", audioCoin);
    scene.Sibling(audioSource);
}

void CoinsController::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &CoinsController::UpdateMethod});
    PlayerController::on2xCoinBoostStart.Add({this, &CoinsController::IncreaseCoinValue});
    PlayerController::on2xCoinBoostEnd.Add({this, &CoinsController::DecreaseCoinValue});
}

void CoinsController::OnStart() {
    CreatePools();
    CoinController::CoinEvent.Add({this, &CoinsController::CoinEvent});
}

void CoinsController::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &CoinsController::UpdateMethod});
    PlayerController::on2xCoinBoostStart.Remove({this, &CoinsController::IncreaseCoinValue});
    PlayerController::on2xCoinBoostEnd.Remove({this, &CoinsController::DecreaseCoinValue});
}

void CoinsController::CreatePools() {
    for (SetPool& set : pools)
        set.pool.Initialise(poolInstanceCount, set.tile);
}

// With three lanes and points 0 to 12 free, Slant_Straight skips 0 and takes lead-in 1, using 4,
// 6, 7, 9 and 12. Straight then fails at 0 and 1 and fits at 2, using 5, 8 and 11. The sets start
// at points 4 and 5.
std::vector<CoinsController::Placement> CoinsController::SpawnCoinPosition(std::vector<int> freePoints) {
    std::vector<Placement> placements;
    for (const Shape& shape : SHAPES) {
        const std::optional<int> leadIn = FindLeadIn(shape, freePoints);
        if (!leadIn || placements.size() == MAX_SETS_PER_CELL)
            continue;
        placements.push_back({*leadIn + LANES, shape.type});
        // Withdraws the points from the later shapes. Erasing keeps the rest in order, as
        // FindLeadIn needs.
        for (const int offset : shape.points)
            std::erase(freePoints, *leadIn + offset);
    }
    return placements;
}

void CoinsController::AttachCoinsToCell(RoadCell& cell) {
    // The draw is made only for bridges and tunnels, which stay without coins when it exceeds one
    // half.
    if (!cell.HasObstacles() || (IsSparse(cell.type) && engine::Random::Value() > 0.5f))
        return;
    std::vector<int> freePoints;
    cell.GetSegmentManager()->GetAllFreeLanes(freePoints);
    for (const Placement placement : SpawnCoinPosition(std::move(freePoints)))
        Place(cell, placement);
}

void CoinsController::AttachToAllCell(RoadCell& cell) {
    for (int point = 0; point < 3 * LANES; ++point)
        Place(cell, {point, CoinType::Straight});
}

void CoinsController::Place(RoadCell& cell, Placement placement) {
    const Vec3 point = cell.GetSegmentManager()->GetCellIndexPosition(placement.point);
    // Checked before the fetch, so a point that the segment does not have takes nothing from the
    // pool.
    if (point == SegmentManager::NO_POINT)
        return;
    // The search result is used unchecked, so the kind must have a pool. Arc and None have none.
    Object& object = *std::ranges::find(pools, placement.type, &SetPool::type)->pool.Fetch()->templateInstance();
    cell.coinObject.emplace_back(object);
    object.SetPosition(cell.position + point + SET_LIFT);
    object.SetRotation(RoadCell::GetMeshOrientation(cell.direction, cell.type));

    CoinSetController& set = *object.Get<CoinSetController>();
    set.EnableAllCoins();
    set.init(cell);
    SetupCoinTemplate(set);
    CoinControllerEvent.Raise();
}

// The cell does not record which pool an object came from, so each pool is asked for it.
void CoinsController::ReleaseCoins(RoadCell& cell) {
    for (const Ref<Object>& object : cell.coinObject)
        for (SetPool& set : pools)
            if (IPoolItem* item = set.pool.Find(object))
                set.pool.Release(item);
}

void CoinsController::SetupCoinTemplate(CoinSetController& set) {
    if (GameController::PowerupCoinsValue == 0)
        set.oneValueCoin->SetLocalPosition(Vec3(0));
    set.oneValueCoin->SetActive(true);
}

void CoinsController::CoinEvent(CoinController::CoinValue, Vec3) {
    if (const auto audio = AudioManager::Instance())
        audio->PlayCoinSound(isDoubled ? audio->doubleCoin : audio->singleCoin);

    coinPitchReset = STREAK_TIME;
    // Tested before the step, so about 40 quick pickups take the pitch from 1 to its limit. It is
    // raised before the chime plays, so a streak's first coin already finds it at 1.05.
    if (audioSource->pitch < MAX_PITCH)
        audioSource->pitch += PITCH_STEP;
    if (audioCoin && AudioManager::IsSoundOn())
        audioSource->PlayOneShot(audioCoin);
}

void CoinsController::UpdateMethod() {
    // The clamp makes the timer land on exactly 0, which the comparison below relies on.
    coinPitchReset = std::max(coinPitchReset - Time::Delta(), 0.0f);
    if (coinPitchReset == 0)
        audioSource->pitch = 1;
}

} // namespace game
