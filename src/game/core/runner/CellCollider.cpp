/*
 * Judges a runner or a chaser against the zones laid out on one road cell, and gives the lines
 * that show those zones. Bind fills the zones from markup, and positions along the cell are
 * fractions of its length. The runner's check also looks at the previous step and marks passages
 * as grazed, so it changes this object; the chaser's check depends on its arguments and the zones
 * alone. GuideLines reads the same fields.
 */
#include "game/core/runner/CellCollider.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(CellCollider);

namespace {

using Result = CellCollider::Result;

constexpr float RUNNER_HALF_WIDTH = 0.05f;
constexpr float GUIDE_HEIGHT = 0.8f;

void BindZone(Binder& scene, const std::string& name, CellCollider::Zone& zone) {
    scene.Value(name + "Active", zone.active);
    scene.Value(name + "Start", zone.start);
    scene.Value(name + "End", zone.end);
}

void BindPassage(Binder& scene, const std::string& name, CellCollider::Passage& passage) {
    BindZone(scene, name, passage);
    scene.Value(name + "Left", passage.left);
    scene.Value(name + "Right", passage.right);
    scene.Value(name + "EdgeWidth", passage.edgeWidth);
}

bool HasJumpZone(const RoadCell& cell) {
    return cell.type == RoadCell::cellType::I_Tile_OpeningTile;
}

/// Also true of a runner who crossed all of it since the last step.
bool IsInZone(const CellCollider::Zone& zone, const PlayerController& runner) {
    // A fast runner can step over a short zone. With a zone from 0.4 to 0.5, a step from 0.38 to
    // 0.52 is never inside it, yet counts here because the last step was not beyond 0.5.
    const bool wasShortOfEnd = runner.cellProgressLastFrame <= zone.end || runner.cellProgressAdvancedThisFrame;
    return zone.Contains(runner.cellProgress) || (zone.active && runner.cellProgress > zone.end && wasShortOfEnd);
}

/// Nothing for a runner who is not within the passage by `margin`, or who has grazed it before.
std::optional<Result> JudgePassage(CellCollider::Passage& passage, const PlayerController& runner, float margin,
                                   Result inTheMiddle) {
    const float x = runner.Position().x;
    if (!passage.Contains(runner.cellProgress) || x - margin < passage.left || x + margin > passage.right)
        return std::nullopt;
    // With sides at -0.5 and 0.5 and an edgeWidth of 0.2, the middle is any x between -0.35 and
    // 0.35. A margin of 0.05 then leaves grazing from -0.45 to -0.35 on the left, a margin of 0
    // from -0.5.
    if (x + RUNNER_HALF_WIDTH > passage.left + passage.edgeWidth &&
        x - RUNNER_HALF_WIDTH < passage.right - passage.edgeWidth)
        return inTheMiddle;
    if (std::exchange(passage.hasStumbled, true))
        return std::nullopt;
    return Result::NoLeanStumble;
}

} // namespace

void CellCollider::Bind(Binder& scene) {
    BindZone(scene, "jump", jump);
    BindZone(scene, "duck", duck);
    BindPassage(scene, "lean1", lean1);
    BindPassage(scene, "lean2", lean2);
    scene.Value("jumpSplat", jumpSplat);
    scene.Value("jumpStumble", jumpStumble);
    scene.Value("canJumpOverDuck", canJumpOverDuck);
}

// Later checks override earlier ones: duck replaces jump, then lean1, then lean2. Needs a
// currentCell whenever a runner who is not jumping is in the jump zone.
Result CellCollider::getCollisionResult(const PlayerController& runner) {
    const bool jumping = runner.CurrentAction() == PlayerController::PlayerAction::Jumping;
    const bool sliding = runner.CurrentAction() == PlayerController::PlayerAction::Sliding;

    Result result = Result::None;
    if (!jumping && IsInZone(jump, runner) && HasJumpZone(*runner.currentCell))
        result = Result::NoLeanStumble;
    if (IsInZone(duck, runner) && !sliding && !(jumping && canJumpOverDuck))
        result = Result::NoDuck;
    if (jumping)
        return result;
    // An empty verdict keeps the result so far, which Result::None would have erased.
    result = JudgePassage(lean1, runner, RUNNER_HALF_WIDTH, Result::NoJumpGap).value_or(result);
    return JudgePassage(lean2, runner, 0, Result::NoLean).value_or(result);
}

Result CellCollider::getCollisionResult(const RoadCell& cell, float progress,
                                        ChaserController::ChaserAction action) const {
    const bool jumping = action == ChaserController::ChaserAction::Jumping;
    const bool sliding = action == ChaserController::ChaserAction::Sliding;
    if (duck.Contains(progress) && !sliding && !(jumping && canJumpOverDuck))
        return Result::NoDuck;
    return HasJumpZone(cell) && jump.Contains(progress) && !jumping ? Result::NoJumpObstacle : Result::None;
}

// Yields up to 18 lines: four jump markers, two duck markers and six outlines for each active
// passage.
std::vector<CellCollider::GuideLine> CellCollider::GuideLines() const {
    std::vector<GuideLine> lines;
    const auto at = [&](float x, float progress) {
        return GetObject().Position() + Vec3(x, GUIDE_HEIGHT, progress * RoadCell::LENGTH);
    };
    const auto mark = [&](const Zone& zone, float progress, std::string_view icon) {
        if (zone.active)
            lines.push_back({at(-1, progress), at(1, progress), icon});
    };
    mark(jump, jump.start, "ico_js.png");
    mark(jump, jumpSplat, "ico_jh.png");
    mark(jump, jumpStumble, "ico_jt.png");
    mark(jump, jump.end, "ico_je.png");
    mark(duck, duck.start, "ico_ds.png");
    mark(duck, duck.end, "ico_de.png");

    // The braces copy both passages, so a change made in this loop would be lost.
    for (const Passage& passage : {lean1, lean2}) {
        if (!passage.active)
            continue;
        for (const float progress : {passage.start, passage.end})
            lines.push_back({at(passage.left, progress), at(passage.right, progress), {}});
        for (const float x :
             {passage.left, passage.left + passage.edgeWidth, passage.right - passage.edgeWidth, passage.right})
            lines.push_back({at(x, passage.start), at(x, passage.end), {}});
    }
    return lines;
}

} // namespace game
