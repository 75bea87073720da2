/*
 * Names the phases and screens of the game, one of which GameController holds at a time as
 * currentGameState.
 */
#pragma once

namespace game {

enum class GameState {
    StartMenu,
    ResumeCountDown,
    PauseMenu,
    Playing,
    Revive,
    Store,
    MissionReport,
    GameOver,
    CharacterStore,
    Leaderboard,
    Opening,
    DailyBonus,
    AskForContinue,
    NotEnoughGems,
    TapToStart,
};

} // namespace game
