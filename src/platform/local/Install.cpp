#include "platform/local/Install.h"

namespace platform::local {

void Install() {
    InstallAnalytics();
    InstallAttribution();
    InstallDevice();
    InstallGames();
    InstallPush();
    InstallReachability();
    InstallRemoteConfig();
    InstallSecrets();
    InstallShare();
    InstallSocial();
    InstallStore();
}

} // namespace platform::local
