/*
 * Builds numbered parameter lists from game events and sends them to the analytics service, and on
 * request to the design-event service. The reporting methods all meet in
 * RegisterWithParamDictionary, which drops, queues or sends an event depending on two static
 * flags. When the service is ready, OnServiceReady identifies the user, opens the way for direct
 * sending and schedules the queue to be flushed shortly after. An event reported within that delay
 * is therefore sent ahead of the older queued ones.
 */
#include "game/services/analytics/AnalyticManager.h"

#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/backend/config/Settings.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "platform/AnalyticsService.h"

#include <deque>

namespace game {

REGISTER_COMPONENT(AnalyticManager);

namespace {

namespace Name = AnalyticParameterName;

constexpr float FLUSH_DELAY = 0.5f;
constexpr std::string_view LOGIN_EVENT = "login";

// Owns copies of everything, since the caller's parameters and name may be gone by the time the
// queue is flushed.
struct QueuedEvent {
    AnalyticParameters parameters;
    bool shouldTriggerGA;
    std::string eventName;
};

Global<std::deque<QueuedEvent>> eventQueue;

const std::string& AppVersion() {
    static Global<std::string> version;
    // Settings are read on first use and the result is kept; an empty version is looked up again
    // on the next call.
    if (version->empty())
        version = LoadSettings<BuildSettings>().androidVersion;
    return version;
}

std::string_view KindOf(const AnalyticParameters& parameters) {
    // The first value is the kind of event. The view points into `parameters` and must not outlive
    // them; the check avoids calling front on an empty list.
    return parameters.empty() ? std::string_view() : parameters.front().second;
}

std::string_view Outcome(bool isSuccess) {
    return isSuccess ? Name::Success : Name::Cancelled;
}

} // namespace

void AnalyticManager::OnCreate() {
    // FirebaseInitializer broadcasts this once the service is available, so the listener has to be
    // in place by then.
    EventConstants::FirebaseInit.AddListener({this, &AnalyticManager::OnServiceReady});
}

void AnalyticManager::OnServiceReady() {
    if (canReportEvent)
        platform::Services::Analytics().SetUserProperty(Name::AppVersion, AppVersion());
    // Runs before the flag is set, so the user id is known to the service before any reported
    // event is sent.
    Initialize(GameVariables::UserId);
    isInitialized = true;
    engine::CallAfter(FLUSH_DELAY, {this, &AnalyticManager::ReportEvent});
}

void AnalyticManager::Initialize(int userId) {
    if (!canReportEvent)
        return;
    platform::AnalyticsService& service = platform::Services::Analytics();
    service.SetUserId(std::to_string(userId));
    if (UserDetail::GetInstance())
        service.SetUserProperty(Name::Session_Id, UserDetail::Profile().sessionManager.GetSessionId());
    // Goes straight to the service, past the queue and without the version parameter.
    service.LogEvent(LOGIN_EVENT);
}

void AnalyticManager::ReportEvent() {
    // The entry is removed only after the body, so `event` stays valid while it is sent. If
    // reporting is switched off, the rest stays queued. The loop relies on isInitialized being
    // true: otherwise each pass would queue the event again and never finish.
    for (; canReportEvent && !eventQueue->empty(); eventQueue->pop_front()) {
        const QueuedEvent& event = eventQueue->front();
        Log::Print("[AnalyticEvent] ::: Event Queue : {}", KindOf(event.parameters));
        RegisterWithParamDictionary(event.parameters, event.shouldTriggerGA, event.eventName);
    }
}

void AnalyticManager::RegisterWithParamDictionary(const AnalyticParameters& parameters, bool shouldTriggerGA,
                                                  std::string_view eventName) {
    if (!canReportEvent)
        return;
    if (!isInitialized) {
        eventQueue->push_back({parameters, shouldTriggerGA, std::string(eventName)});
        return;
    }

    // The version is added to a copy, so the design-event service gets the caller's list without
    // it.
    AnalyticParameters sent = parameters;
    sent.emplace_back(Name::AppVersion, std::to_string(GetVersionCode(AppVersion())));
    Log::Print("{}", KindOf(parameters));
    platform::Services::Analytics().LogEvent(eventName, sent);
    if (shouldTriggerGA)
        GameAnalyticsManager::RegisterWithParamDictionary(parameters);
}

// Each name is made from the size before the value is added, so three values become P1, P2 and P3.
AnalyticParameters AnalyticManager::Numbered(std::initializer_list<std::string> values) {
    AnalyticParameters parameters;
    for (const std::string& value : values)
        parameters.emplace_back(fmt::format("P{}", parameters.size() + 1), value);
    return parameters;
}

// Weights the parts by 100, 10 and 1, so "1.2.3" gives 100 + 20 + 3 = 123. Larger parts are not
// cut off: "1.12.0" gives 100 + 120 + 0 = 220, the same as "2.2.0".
int AnalyticManager::GetVersionCode(std::string_view version) {
    int code = 0;
    int weight = 100;
    for (const std::string& part : engine::Split(version, '.')) {
        const auto number = engine::ParseInt(part);
        // After the third part the weight is 1 / 10 = 0 in integer division, so a fourth part
        // makes the whole result 0, as does a part that is not a number.
        if (!number || weight == 0)
            return 0;
        code += *number * weight;
        weight /= 10;
    }
    return code;
}

void AnalyticManager::ReportButton(std::string_view screen, std::string_view button) {
    Report(Name::UI_Button, screen, button);
}

void AnalyticManager::ReportCoinsIncreased(int balance, CoinIncreasedTriggerPoint where, int added) {
    Report(Name::CoinIncreased, balance, where, added);
}

void AnalyticManager::ReportCoinsDecreased(int balance, CoinDecreasedTriggerPoint where, int spent) {
    Report(Name::CoinDecreased, balance, where, spent);
}

void AnalyticManager::RegisterCoinPurchaseAttempt(std::string_view product) {
    Report(Name::In_App_Purchase, product, Name::Attempted);
}

void AnalyticManager::RegisterCoinPurchaseSuccess(std::string_view product, bool isSuccess, IapTriggerPoint where) {
    Report(Name::In_App_Purchase, product, Outcome(isSuccess), where);
}

void AnalyticManager::RegisterPetFoodPurchase(std::string_view pack, bool isAttempt, bool isSuccess) {
    // `isSuccess` matters only when this is not an attempt.
    Report(Name::In_App_Purchase, pack, isAttempt ? Name::Attempted : Outcome(isSuccess));
}

void AnalyticManager::RegisterAchievementEvent(std::string_view slug) {
    Report(Name::Achievements_Unlocked, slug);
}

void AnalyticManager::RegisterAnalytics(std::array<bool, 3> unlocked, double totalCount,
                                        std::array<std::string_view, 3> slugs, std::array<float, 3> thresholds) {
    for (std::size_t i = 0; i < slugs.size(); ++i)
        if (totalCount >= thresholds[i] && !unlocked[i])
            RegisterAchievementEvent(slugs[i]);
}

} // namespace game
