#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// Shows a tip while the sign-in runs, then loads the gameplay scene and hands over to the home screen.
class SplashScreen : public Component {
private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowNextTip();
    void LoadingProgress(float value);
    Routine LoadGameplayScene();
    void ShowProgress(float progress);
    void OnSceneLoaded();
    void OpenMainMenu();

    Ref<engine::ui::Image> loadingProgressImage;
    Ref<engine::ui::Text> gameTip;
    double loadStartedAt = 0;
    bool isSceneLoadStarted = false;
    bool isSceneLoaded = false;
    bool lowerLoadingThresholdReported = false;
    bool upperLoadingThresholdReported = false;
};

} // namespace game
