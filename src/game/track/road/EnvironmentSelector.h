#pragma once

#include "engine/scene/Template.h"
#include "game/track/cities/GameplayRoadTheme.h"
#include "game/track/road/Tunnel.h"

namespace game {

enum class ChunkType { Metro, Tunnel, Normal, None };

/// The slot for a tile's scenery: it loads the current city's chunk when the tile is laid, and drops it with the tile.
class EnvironmentSelector : public Component {
public:
    void CurrentTheme();
    /// The chunk arrives in the next frame, unless there is one already.
    void OnThemeChange(GameplayRoadTheme city);
    /// The tile's place in its tunnel. Other kinds of tile ignore it.
    void SetRoadChunkPos(TunnelPos pos);
    /// The chunk templates of all the cities.
    std::vector<engine::Template> Chunks() const {
        return {jeddahAddressable, dammamAddressable, tabukAddressable, alkhariAddressable, riyadhAddressable};
    }

    /// Of the last request.
    GameplayRoadTheme currentRoadTheme = GameplayRoadTheme::Jeddah;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    Routine LoadAddressables(GameplayRoadTheme city);
    const engine::Template& GetAssetReference(GameplayRoadTheme city) const;
    void SetTutorialComponent();
    void OnGameOver() { ResetAssetReference(); }
    void ResetAssetReference();

    ChunkType chunkType = ChunkType::Normal;
    engine::Template jeddahAddressable, dammamAddressable, tabukAddressable, alkhariAddressable, riyadhAddressable;
    Ref<Object> chunk;
    TunnelPos cachedTunnelPos = TunnelPos::Middle;
};

} // namespace game
