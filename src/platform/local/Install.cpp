#include "platform/local/Install.h"

namespace platform::local {

void Install() {
    InstallAds();
    InstallAnalytics();
    InstallAttribution();
    InstallDevice();
    InstallGames();
    InstallPush();
    InstallReachability();
    InstallReminders();
    InstallRemoteConfig();
    InstallSecrets();
    InstallShare();
    InstallSocial();
    InstallStore();
}

} // namespace platform::local
