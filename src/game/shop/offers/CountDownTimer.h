#pragma once

#include "engine/dates/DateTime.h"
#include "game/Engine.h"

namespace game {

/// Counts real seconds down on an object of its own, also those spent in the background, and is gone at the end.
class CountDownTimer : public Component {
public:
    static CountDownTimer& Create() { return Object::Create("Timer").Add<CountDownTimer>(); }

    void Run(double remainingTime, Callback<double> OnTimerUpdate, Action OnTimeOut);
    void Remove();
    void UpdateRemainingTimeOnFocusGain(double gap) { lo_remainingTime -= gap; }

private:
    void OnApplicationFocus(bool focused) override;
    Routine CountDown(Callback<double> OnTimerUpdate, Action OnTimeOut);

    double lo_remainingTime = 0;
    std::optional<engine::DateTime> focusLostTime;
};

} // namespace game
