#pragma once

#include "engine/dates/DateTime.h"
#include "engine/storage/Json.h"
#include "game/shop/offers/QueuedPopUp.h"

namespace engine::ui {
class Text;
}

namespace game {

/// What remote configuration says of any offer that may run out and may have a button on the home screen.
struct OfferTerms {
    /// In percent.
    float discount = 0;
    /// Local time. The start only has to be there: it is never compared with the clock.
    std::string startTime, endTime;
    bool hasIcon = false;
    bool isActive = false;
    std::string bundleLink;

    bool HasTime() const { return !startTime.empty() && !endTime.empty(); }
    /// An end that cannot be read has passed.
    bool IsRunning() const;

    void Fields(engine::JsonFields& f);
};

/// A queued offer that counts down to its end, and that its button on the home screen opens again.
class TimedOffer : public QueuedPopUp {
public:
    /// Once a second, until the offer has ended.
    Event<const std::string&> timeUpdate;

    /// Empty for an offer without an end.
    const std::string& RemainingTime() const { return remainingTime; }
    static std::string FormatRemaining(engine::TimeSpan remaining);

protected:
    void StartCountdown(const OfferTerms& terms);

private:
    Routine CountDown(engine::DateTime end);

    std::string remainingTime;
};

/// An offer's button on the home screen.
class OfferButton : public Component {
public:
    void SetButtonData(TimedOffer& timedOffer);

private:
    void Bind(Binder& scene) override;
    void OnTimeUpdate(const std::string& remainingTime);
    void OnClick();

    Ref<engine::ui::Text> remainingTimeText;
    Ref<TimedOffer> offer;
};

} // namespace game
