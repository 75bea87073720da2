// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class LocalNotificationManager : public Component {
public:
    static Ref<LocalNotificationManager> Instance() { return engine::FindSingleton<LocalNotificationManager>(); }
    void ToggleNotificationState() {}
};

} // namespace game
