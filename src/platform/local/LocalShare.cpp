/*
 * Both calls follow one path: a refusing switch ends them quietly, otherwise the request is
 * written to the journal and then shown on a sheet. The sheets get neither a callback nor a
 * confirm label, so the player can only dismiss them and the caller hears nothing back.
 */
#include "platform/ShareService.h"

#include "engine/net/Url.h"
#include "platform/local/Install.h"
#include "platform/local/Sheet.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

/// Shows what would be handed over, and notes it in a journal.
class LocalShare final : public ShareService {
    void ShareText(std::string_view subject, std::string_view text) override {
        if (standIn.IsRefusing())
            return;
        standIn.Record(engine::Json::Object({{"subject", subject}, {"text", text}}));
        Sheet::Show({.titleKey = "TEST_SHARE_SHEET", .heading = std::string(subject), .body = std::string(text)});
    }

    void OpenUrl(std::string_view url) override {
        // Checked before the switch, so a link of another kind is logged as a warning even while
        // the service refuses.
        if (!engine::IsWebUrl(url)) {
            engine::log::Warning("Refused to open a link that is not a web address");
            return;
        }
        if (standIn.IsRefusing())
            return;
        standIn.Record(engine::Json::Object({{"url", url}}));
        Sheet::Show({.titleKey = "TEST_BROWSER", .heading = engine::UrlHost(url), .body = std::string(url)});
    }

    StandIn standIn{"share"};
};

} // namespace

void InstallShare() {
    Services::Provide<ShareService>(std::make_unique<LocalShare>());
}

} // namespace platform::local
