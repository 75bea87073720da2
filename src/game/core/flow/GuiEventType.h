/*
 * Lists the requests a button can carry: GuiEvents reads one from its markup and passes it
 * unchanged to GameController::GuiEvent, which is where a value gets its meaning.
 */
#pragma once

namespace game {

/// What a screen may ask of the run.
enum class GuiEventType {
    TapToStart,
    Pause,
    Resume,
    MainMenu,
    Options,
    Mission,
    Store,
    GameOver,
    Stats,
    PostScoreFB,
    IAP,
    CharacterStore,
    LeaderBoard,
    Ranking,
    ToPreviousState,
    Restart,
    DailyBonus,
    CharStoreToStart,
    BackMenuFromCharacterStore,
    BackMenuFromGameOver,
    Privacy,
    Continue,
    MissionReport,
    LikeFacebook,
    Unpause,
    IAPPopup,
    RemoveView,
    IAPPop,
    FBRanking,
    AddEnergy,
    Poke,
    Referral,
};

} // namespace game
