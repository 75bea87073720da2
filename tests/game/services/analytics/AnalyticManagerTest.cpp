/*
 * Checks what the analytics manager sends to the platform's analytics service. A recording service
 * takes that service's place and turns the calls into lines of text. The fixture provides it
 * before the boot scene's analytics object is created, because that object starts it. Start only
 * keeps its callback, so a test decides when the service becomes ready.
 */
#include "game/services/analytics/AnalyticManager.h"

#include "platform/AnalyticsService.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingService : platform::AnalyticsService {
    void Start(engine::Callback<bool> done) override { ready = done; }
    void SetUserId(std::string_view id) override { user.push_back(fmt::format("id={}", id)); }
    void SetUserProperty(std::string_view name, std::string_view) override { user.emplace_back(name); }
    void LogDesignEvent(std::string_view id) override { design.emplace_back(id); }
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        std::string& line = events.emplace_back(name);
        for (const auto& [key, value] : parameters)
            line += fmt::format(" {}={}", key, value);
    }

    engine::Callback<bool> ready;
    std::vector<std::string> user, events, design;
};

class AnalyticManagerTest : public test::EngineTest {
protected:
    AnalyticManagerTest() {
        auto made = std::make_unique<RecordingService>();
        // The pointer is taken before the move, because Provide becomes the owner of the service.
        service = made.get();
        platform::Services::Provide<platform::AnalyticsService>(std::move(made));
        // The flag is static and one test turns it off, so it is set again for each test.
        AnalyticManager::canReportEvent = true;
        engine::Template("scenes/boot/analytics").Instantiate();
        Step();
    }

    RecordingService* service;
};

TEST_F(AnalyticManagerTest, EarlyEventsWaitForTheServiceAndKeepTheirOrder) {
    AnalyticManager::Report("first");
    AnalyticManager::ReportWithoutDesignEvent("second");
    Run(1);
    EXPECT_THAT(service->events, IsEmpty());

    service->ready(true);
    AnalyticManager::Report("live");
    Run(0.6f);
    // The live event overtakes the held ones, which follow while time runs. The second event was
    // reported without a design event, so it is missing here but present in the list below.
    EXPECT_THAT(service->design, ElementsAre("live", "first"));
    EXPECT_THAT(service->events,
                ElementsAre("login", "SORRIK_EVENT P1=live app_version=100", "SORRIK_EVENT P1=first app_version=100",
                            "SORRIK_EVENT P1=second app_version=100"));
}

TEST_F(AnalyticManagerTest, WithReportingOffNothingIsSentOrKept) {
    AnalyticManager::canReportEvent = false;
    AnalyticManager::Report("lost");
    service->ready(true);
    AnalyticManager::Initialize(7);
    // Reporting is on again before the wait, so that an event kept by mistake would show up.
    AnalyticManager::canReportEvent = true;
    Run(1);
    EXPECT_THAT(service->events, IsEmpty());
    EXPECT_THAT(service->user, IsEmpty());
}

TEST_F(AnalyticManagerTest, ValuesAreSpeltForTheWire) {
    service->ready(true);
    AnalyticManager::Report("kind", 12.5f, 3.0f, true, IapTriggerPoint::ReviveScreen);
    AnalyticManager::RegisterPetFoodPurchase("pack2", false, false);
    // 250 meets the middle threshold exactly. The first name is left out although 250 is past 50,
    // as its flag is already true, and 1000 is not reached.
    AnalyticManager::RegisterAnalytics({true, false, false}, 250, {"hero", "super_hero", "immortal"}, {50, 250, 1000});
    EXPECT_THAT(service->design, ElementsAre("kind:12.5:3:True:ReviveScreen", "in_app_purchase:pack2:cancelled",
                                             "achievements_unlocked:super_hero"));
}

TEST_F(AnalyticManagerTest, VersionCodes) {
    // The parts weigh 100, 10 and 1 and a missing part counts as 0, so 2.10.4 gives 200 + 100 + 4
    // = 304. A fourth part or anything that is not a number gives 0.
    const std::pair<const char*, int> cases[] = {{"1", 100},     {"1.2", 120},    {"1.2.3", 123}, {"2.10.4", 304},
                                                 {"1.2.3.4", 0}, {"1.0-beta", 0}, {"", 0}};
    for (const auto& [version, code] : cases)
        EXPECT_EQ(AnalyticManager::GetVersionCode(version), code) << version;
}

} // namespace
} // namespace game
