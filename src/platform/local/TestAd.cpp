/*
 * Runs a timed panel in place of an ad: each update adds the real time passed, moves the bar and
 * the countdown, and closes the panel at LENGTH or on Escape. The callback gets true only when the
 * full time has passed.
 */
#include "platform/local/TestAd.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"

namespace platform::local {

REGISTER_COMPONENT(TestAd);

TestAd& TestAd::Show(bool isRewarded, engine::Callback<bool> closed) {
    TestAd& ad = *engine::Template("screens/services/test-ad").Instantiate().Get<TestAd>();
    ad.rewardHint->SetActive(isRewarded);
    ad.closed = std::move(closed);
    return ad;
}

void TestAd::Bind(engine::Binder& scene) {
    scene.Field("secondsLeft", secondsLeft);
    scene.Field("progress", progress);
    scene.Field("rewardHint", rewardHint);
    scene.Operation("Skip", {this, &TestAd::Skip});
}

void TestAd::OnUpdate() {
    elapsed += engine::Time::Delta(engine::Timeline::Real);
    progress->SetFillAmount(elapsed / LENGTH);
    // Rounded up, so 0.5 seconds into the 4 the text still says 4, and it does not say 0 before
    // the end.
    secondsLeft->SetText(fmt::to_string(static_cast<int>(std::ceil(LENGTH - elapsed))));
    // The result depends on the time alone: Escape in the very update that reaches LENGTH still
    // counts as finished.
    if (const bool isBack = engine::Input::TakeKeyPress(engine::Key::Escape); isBack || elapsed >= LENGTH)
        Close(elapsed >= LENGTH);
}

void TestAd::Close(bool finished) {
    GetObject().Destroy();
    std::exchange(closed, {})(finished);
}

} // namespace platform::local
