#include "platform/local/Install.h"

namespace platform::local {

void Install() {
    InstallAnalytics();
    InstallAttribution();
    InstallDevice();
    InstallPush();
    InstallReachability();
    InstallRemoteConfig();
    InstallSecrets();
    InstallShare();
}

} // namespace platform::local
