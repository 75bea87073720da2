/*
 * Shows and hides the carpet that the runner rides. The runner's OnFlingCarpetSet event drives
 * SetCarpetPosition, which sets height, pattern and visibility together and may start a short
 * invisibility. The per-outfit abilities are settings read at binding and are only looked up on
 * request.
 */
#include "game/track/collectibles/FlyingCarpetController.h"

#include "game/core/common/BindSettings.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

REGISTER_COMPONENT(FlyingCarpetController);

namespace {

/// Whose ride begins with a moment of invisibility.
constexpr int SHIELDED_OUTFIT = 3;

} // namespace

// These keys must match the settings data letter for letter, odd spellings included, or the field
// is not filled.
void FlyingCarpet::Fields(engine::JsonFields& f) {
    f("carpetType", carpetType)("isDounleJump", isDounleJump)("isShield", isShield);
    f("isFastRunner", isFastRunner)("fastRunnerSpeed", fastRunnerSpeed)("activeTime", activeTime);
}

void FlyingCarpetTypeScriptableObject::Fields(engine::JsonFields& f) {
    f("flyingCarpets", flyingCarpets);
}

// Gives a copy of the first entry for the outfit, so a later duplicate has no effect, and nothing
// if no entry matches.
std::optional<FlyingCarpet>
FlyingCarpetTypeScriptableObject::GetFlyingCarpetDetail(PlayerOutfit::OutfitType outfit) const {
    const auto found = std::ranges::find(flyingCarpets, outfit, &FlyingCarpet::carpetType);
    return found != flyingCarpets.end() ? std::optional(*found) : std::nullopt;
}

void FlyingCarpetController::Bind(Binder& scene) {
    scene.Value("activeheight", activeheight);
    scene.Value("inactiveHight", inactiveHight);
    scene.Field("ride", ride);
    look.Bind(scene);
    BindSettings(scene, "flyingCarpet", flyingCarpet);
}

void FlyingCarpetController::OnEnable() {
    PlayerController::OnFlingCarpetSet.Add({this, &FlyingCarpetController::SetCarpetPosition});
    // Puts the carpet away at once, without waiting for the first event.
    SetCarpetPosition(false);
}

void FlyingCarpetController::OnDisable() {
    PlayerController::OnFlingCarpetSet.Remove({this, &FlyingCarpetController::SetCarpetPosition});
}

void FlyingCarpetController::SetCarpetPosition(bool isActive) {
    GetObject().SetLocalPosition({0, isActive ? activeheight : inactiveHight, 0});
    // Matched on every call, so an outfit changed between rides shows on the next one.
    look.MatchOutfit();
    ride->SetActive(isActive);
    if (isActive)
        ShieldTrails(CarpetLook::SelectedOutfit());
}

void FlyingCarpetController::ShieldTrails(int outfitId) {
    if (outfitId == SHIELDED_OUTFIT)
        GameController::GetInstance()->PowerupEvent(PowerupType::ShortInvisible);
}

std::optional<FlyingCarpet> FlyingCarpetController::GetFlyingCarpetAttribute() const {
    return flyingCarpet.GetFlyingCarpetDetail(PlayerOutfit::OutfitType::Outfit_1);
}

} // namespace game
