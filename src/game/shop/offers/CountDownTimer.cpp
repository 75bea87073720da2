/*
 * Run stores the seconds left and starts a routine that takes one off each second, while a return
 * to the game cuts the same number by the time spent away.
 */
#include "game/shop/offers/CountDownTimer.h"

namespace game {

void CountDownTimer::Run(double remainingTime, Callback<double> OnTimerUpdate, Action OnTimeOut) {
    lo_remainingTime = remainingTime;
    StartRoutine(CountDown(std::move(OnTimerUpdate), std::move(OnTimeOut)));
}

void CountDownTimer::Remove() {
    StopAllRoutines();
    GetObject().Destroy();
}

void CountDownTimer::OnApplicationFocus(bool focused) {
    // By the wall clock: a game in the background takes no steps.
    const engine::DateTime now = engine::WallClock::UtcNow();
    if (!focused)
        focusLostTime = now;
    else if (const auto lost = std::exchange(focusLostTime, {}))
        UpdateRemainingTimeOnFocusGain(static_cast<double>(now.EpochSeconds() - lost->EpochSeconds()));
}

Routine CountDownTimer::CountDown(Callback<double> OnTimerUpdate, Action OnTimeOut) {
    // Zero or less at the start goes straight to OnTimeOut. After an absence the last tick can be
    // negative: 3 left and 10 away give -7, and the tick reports -8.
    while (lo_remainingTime > 0) {
        co_await engine::RealSeconds(1);
        OnTimerUpdate(--lo_remainingTime);
    }
    OnTimeOut();
    Remove();
}

} // namespace game
