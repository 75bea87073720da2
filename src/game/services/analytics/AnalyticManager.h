#pragma once

#include "engine/base/EnumNames.h"
#include "game/Engine.h"
#include "game/services/analytics/AnalyticParameterName.h"
#include "game/services/analytics/TriggerPoints.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// Names and values in the order they are sent: "P1" is the kind of event, "P2" to "P5" its values.
using AnalyticParameters = std::vector<std::pair<std::string, std::string>>;

/// The one door for analytics. Events wait in a queue until the service is ready, and are dropped while reporting
/// is off.
class AnalyticManager : public Component {
public:
    static inline Global<bool> canReportEvent;
    static inline Global<bool> isInitialized;

    /// Sends the kind and up to four values, to the design-event service too:
    /// `AnalyticManager::Report(AnalyticParameterName::Share_Native, "result")`.
    template <class... Values>
    static void Report(const Values&... values) {
        RegisterWithParamDictionary(Parameters(values...), true, EventName::SorrikEvent);
    }
    template <class... Values>
    static void ReportWithoutDesignEvent(const Values&... values) {
        RegisterWithParamDictionary(Parameters(values...), false, EventName::SorrikEvent);
    }
    /// As `Report`, under the race event's name.
    template <class... Values>
    static void ReportAction(const Values&... values) {
        RegisterWithParamDictionary(Parameters(values...), true, EventName::ActionEvent);
    }
    static void RegisterWithParamDictionary(const AnalyticParameters& parameters, bool shouldTriggerGA,
                                            std::string_view eventName);

    static void ReportButton(std::string_view screen, std::string_view button);
    // `balance` is the one after the change.
    static void ReportCoinsIncreased(int balance, CoinIncreasedTriggerPoint where, int added);
    static void ReportCoinsDecreased(int balance, CoinDecreasedTriggerPoint where, int spent);

    static void RegisterCoinPurchaseAttempt(std::string_view product);
    static void RegisterMiscPurchaseAttempt(std::string_view product) { RegisterCoinPurchaseAttempt(product); }
    static void RegisterCoinPurchaseSuccess(std::string_view product, bool isSuccess, IapTriggerPoint where);
    static void RegisterMiscPurchaseSuccess(std::string_view product, bool isSuccess, IapTriggerPoint where) {
        RegisterCoinPurchaseSuccess(product, isSuccess, where);
    }
    static void RegisterPetFoodPurchase(std::string_view pack, bool isAttempt, bool isSuccess);
    static void RegisterAchievementEvent(std::string_view slug);
    /// Reports each of three achievements whose threshold the total has reached and that is not unlocked yet.
    static void RegisterAnalytics(std::array<bool, 3> unlocked, double totalCount,
                                  std::array<std::string_view, 3> slugs, std::array<float, 3> thresholds);

    /// Tells the service who has signed in.
    static void Initialize(int userId);
    /// "1.2.3" is 123; anything but one to three decimal parts is 0.
    static int GetVersionCode(std::string_view version);

    /// Enumerations go by name, flags as "True" and "False".
    template <class... Values>
    static AnalyticParameters Parameters(const Values&... values) {
        static_assert(sizeof...(values) >= 1 && sizeof...(values) <= 5);
        return Numbered({Text(values)...});
    }

private:
    void OnCreate() override;
    void OnServiceReady();
    void ReportEvent();

    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_enum_v<T>)
            return std::string(engine::EnumName(value));
        else
            return fmt::to_string(value);
    }
    static AnalyticParameters Numbered(std::initializer_list<std::string> values);
};

} // namespace game
