#pragma once

#include "game/Engine.h"

namespace game {

/// Picks the picture quality from the device's memory, and tells analytics and the backend about the device.
class QualityHandler : public Component {
public:
    // Megabytes.
    static constexpr int HighQualityThreshold = 4096;
    static constexpr int MidQualityThreshold = 3072;
    static constexpr int LowQualityThreshold = 2048;

    /// From 0, the best, to 2.
    static int LevelFor(int memoryMb);
    static void DebugInfo();

    int currentQuality = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void SetUpQuality();
    static void ReportEvent();
    static void SendSystemInfo();
};

} // namespace game
