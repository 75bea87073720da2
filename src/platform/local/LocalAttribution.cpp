#include "platform/AttributionService.h"

#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

class LocalAttribution final : public AttributionService {
    void Connect(std::string_view apiKey) override {
        standIn.Record(engine::Json::Object({{"connected", !apiKey.empty() && !standIn.IsRefusing()}}));
    }

    StandIn standIn{"attribution"};
};

} // namespace

void InstallAttribution() {
    Services::Provide<AttributionService>(std::make_unique<LocalAttribution>());
}

} // namespace platform::local
