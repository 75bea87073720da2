/*
 * Answers whether the device is connected, and fetches a short sample of a page.
 */
#include "game/ui/popups/InternetConnection.h"

#include "engine/net/Http.h"
#include "engine/text/RichText.h"
#include "platform/ReachabilityService.h"

namespace game {
namespace {

constexpr int LAST_GOOD_STATUS = 298;
constexpr std::size_t SAMPLE_LENGTH = 80;

} // namespace

bool InternetConnection::IsAvailable() {
    return platform::Services::Reachability().IsReachable();
}

void InternetConnection::GetHtmlFromUri(std::string resource, Callback<const std::string&> done) {
    const auto answer = [done](const engine::HttpReply& reply) {
        // Both tests must pass: a reply counted as a success is still refused if its status is
        // above the limit.
        const bool good = reply.IsSuccess() && reply.status <= LAST_GOOD_STATUS;
        // Cutting after decoding counts characters instead of bytes, so a character of several
        // bytes is not split.
        done(good ? engine::text::Encode(engine::text::Decode(reply.body).substr(0, SAMPLE_LENGTH)) : "");
    };
    engine::Http::Get(std::move(resource), Callback<const engine::HttpReply&>::Unowned(answer));
}

} // namespace game
