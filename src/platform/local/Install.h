#pragma once

namespace platform::local {

/// Provides a stand-in for every outside service. The data folder must be open.
void Install();

// One each, in the stand-in's own file.
void InstallAds();
void InstallAnalytics();
void InstallAttribution();
void InstallDevice();
void InstallGames();
void InstallPush();
void InstallReachability();
void InstallReminders();
void InstallRemoteConfig();
void InstallSecrets();
void InstallShare();
void InstallSocial();
void InstallStore();

} // namespace platform::local
