/*
 * Runs a waiting overlay that is bound to end. Each activation starts a time-out, and each
 * enabling starts a watch on the connection; either one can close it. The actions for time-out and
 * cancelling last for one opening, as disabling clears them. Ordinary hiding goes through a short
 * delay, while a lost connection closes it at once.
 */
#include "game/ui/popups/LoadingScreen.h"

#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {
namespace {

constexpr float TIME_OUT = 30;
constexpr float CONNECTION_CHECK_INTERVAL = 2;
constexpr float HIDE_DELAY = 0.1f;

} // namespace

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Show() {
    if (const auto factory = ScreenFactory::Instance())
        factory->Activate<LoadingScreen>();
}

void LoadingScreen::Hide() {
    if (const auto factory = ScreenFactory::Instance())
        factory->Deactivate<LoadingScreen>();
}

void LoadingScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    // Remembers the scene's setting after the base has bound, so that OnDisable can undo what
    // OnCancel changes.
    takesBackKey = ShouldGetNotifiedOnPressingBackButton;
    scene.Value("rotationAngle", rotationAngle);
    scene.Field("imageTransform", imageTransform);
}

void LoadingScreen::Activate() {
    ScreenBase::Activate();
    timeOut.Stop();
    timeOut = StartRoutine(DeactivateLodingAfter30Seconds());
}

void LoadingScreen::Deactivate() {
    timeOut.Stop();
    // The handle is not kept, so a later Activate has no means of calling off this pending hide.
    StartRoutine(HideSoon());
}

void LoadingScreen::OnTimeOut(Action action) {
    // Offline, the opening that it was meant for is over already.
    if (IsActive())
        _onTimeOut = std::move(action);
}

void LoadingScreen::OnCancel(Action action) {
    if (!IsActive())
        return;
    _onCancel = std::move(action);
    ShouldGetNotifiedOnPressingBackButton = true;
}

void LoadingScreen::OnDisable() {
    _onTimeOut = {};
    _onCancel = {};
    ShouldGetNotifiedOnPressingBackButton = takesBackKey;
}

void LoadingScreen::OnBackKeyPressed() {
    // Emptied and run before the base handles the key, since closing triggers OnDisable, which
    // would discard the action.
    std::exchange(_onCancel, {})();
    ScreenBase::OnBackKeyPressed();
}

void LoadingScreen::OnEnable() {
    StartRoutine(WatchConnection());
}

void LoadingScreen::OnUpdate() {
    // The step is per frame, not per second: at the default 0.3, sixty frames turn the image 18
    // degrees.
    imageTransform->Rotate({0, 0, rotationAngle});
}

Routine LoadingScreen::DeactivateLodingAfter30Seconds() {
    co_await engine::Seconds(TIME_OUT);
    std::exchange(_onTimeOut, {})();
    Deactivate();
}

Routine LoadingScreen::WatchConnection() {
    // The first check comes before any wait, so an overlay opened offline closes without waiting
    // for the interval.
    while (InternetConnection::IsAvailable())
        co_await engine::RealSeconds(CONNECTION_CHECK_INTERVAL);
    DeactivateScreen();
}

Routine LoadingScreen::HideSoon() {
    co_await engine::RealSeconds(HIDE_DELAY);
    DeactivateScreen();
}

} // namespace game
