/*
 * Fills a slot on the road with the chunk of the current city and empties it when the slot is
 * disabled. A theme change starts a routine that creates the chunk a frame later as a child of
 * this object. A tunnel's position may be set before or after that, so it is cached and applied at
 * both moments.
 */
#include "game/track/road/EnvironmentSelector.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(EnvironmentSelector);

void EnvironmentSelector::Bind(Binder& scene) {
    scene.Value("chunkType", chunkType);
    scene.RequiredValue("jeddahAddressable", jeddahAddressable);
    scene.RequiredValue("dammamAddressable", dammamAddressable);
    scene.RequiredValue("tabukAddressable", tabukAddressable);
    scene.RequiredValue("alkhariAddressable", alkhariAddressable);
    scene.RequiredValue("riyadhAddressable", riyadhAddressable);
}

void EnvironmentSelector::OnEnable() {
    GameController::onGameOverScreen.Add({this, &EnvironmentSelector::OnGameOver});
}

void EnvironmentSelector::OnDisable() {
    GameController::onGameOverScreen.Remove({this, &EnvironmentSelector::OnGameOver});
    // Stopped first, or a routine still waiting could put a chunk into the slot after it was
    // emptied.
    StopAllRoutines();
    ResetAssetReference();
}

void EnvironmentSelector::CurrentTheme() {
    Log::Print("[ThemeChange] :: theme");
    OnThemeChange(GameController::GetInstance()->currentRoadTheme);
}

void EnvironmentSelector::OnThemeChange(GameplayRoadTheme city) {
    currentRoadTheme = city;
    // A slot that has a chunk keeps it, and only the theme is noted.
    if (!chunk)
        StartRoutine(LoadAddressables(city));
}

Routine EnvironmentSelector::LoadAddressables(GameplayRoadTheme city) {
    // A game over both rebuilds the road and empties the slots: a chunk that came at once would be lost again.
    co_await engine::NextFrame();
    // Two theme changes within a frame start two routines. The first to resume fills the slot, and
    // the other ends here.
    if (chunk)
        co_return;
    chunk = GetAssetReference(city).Instantiate(&GetObject());
    SetTutorialComponent();
}

const engine::Template& EnvironmentSelector::GetAssetReference(GameplayRoadTheme city) const {
    switch (city) {
        case GameplayRoadTheme::Dammam: return dammamAddressable;
        case GameplayRoadTheme::Al_Kharj: return alkhariAddressable;
        case GameplayRoadTheme::Tabuk: return tabukAddressable;
        case GameplayRoadTheme::Riyadh: return riyadhAddressable;
        // Jeddah, and also the fallback for a theme without a template of its own.
        default: return jeddahAddressable;
    }
}

void EnvironmentSelector::SetRoadChunkPos(TunnelPos pos) {
    if (chunkType != ChunkType::Tunnel)
        return;
    Log::Print("[Tunnel] ::: {}", engine::EnumName(pos));
    cachedTunnelPos = pos;
    // Takes effect now if the chunk is there; otherwise LoadAddressables applies the cached
    // position.
    SetTutorialComponent();
}

void EnvironmentSelector::SetTutorialComponent() {
    if (chunkType == ChunkType::Tunnel && chunk)
        chunk->GetInChildren<Tunnel>()->SetTunnelPos(cachedTunnelPos);
}

void EnvironmentSelector::ResetAssetReference() {
    // Clearing the pointer lets the next theme change load again. An empty slot leaves the
    // children alone; otherwise all of them go, not just the chunk.
    if (std::exchange(chunk, nullptr))
        GetObject().DestroyChildren();
}

} // namespace game
