#pragma once

#include "engine/base/Math.h"
#include "game/backend/models/UserCharacterDetail.h"
#include "game/services/analytics/TriggerPoints.h"

/// What the shop, the profile and the upsell all do with the playable characters. Ids start at 1.
namespace game::Characters {

int SelectedId();
/// The sprite of the runner's face, drawn from the runner's own model.
std::string PortraitSprite(int characterId);
/// Only stores the choice: each caller announces it in its own way.
void StoreSelection(int characterId);

/// The profile's record. Throws for an unknown id.
UserCharacterDetail& Record(int characterId);
/// The record as the game ships it, whose name and description are sure to have texts.
const UserCharacterDetail& Shipped(int characterId);

bool CanAfford(const UserCharacterDetail& character);
/// White, or red for a price that the coins do not cover.
engine::Color PriceColor(int price, int coins);
/// Takes the coins, unlocks the character and tells the backend, analytics and achievements.
void Buy(UserCharacterDetail& character, CoinDecreasedTriggerPoint where);

} // namespace game::Characters
