// The answers that are the same for everybody.

#include "server/Feature.h"

namespace server {

namespace {

// Both platforms get the one version from the settings, so they cannot be told to expect different
// builds.
Json Config(Call& call) {
    const std::string& version = call.settings.buildVersion;
    return Json::Object({{"android_build_version", version}, {"ios_build_version", version}});
}

// The version and the status are public, so they can be asked for before signing in. The three
// lists need a user, though the answer does not depend on which one, and pass their catalogue
// entries on unchanged.
const bool registered = RegisterFeature({
    .methods = {{"config.get", Access::Public, Config},
                {"status.check", Access::Public,
                 [](Call&) {
                     return Json::Object({{"status", true}});
                 }},
                {"ad.partnerData", Access::User, [](Call& call) { return call.Catalogue("ad_partners"); }},
                {"master.offerData", Access::User, [](Call& call) { return call.Catalogue("offer"); }},
                {"master.iapList", Access::User, [](Call& call) { return call.Catalogue("iap_list"); }}},
});

} // namespace

} // namespace server
