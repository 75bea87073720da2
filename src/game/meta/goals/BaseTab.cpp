#include "game/meta/goals/BaseTab.h"

#include "engine/scene/Binder.h"
#include "engine/time/Deadline.h"
#include "game/meta/goals/BaseMissionAndChallengeManager.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {

namespace {

/// Real time, so that a list is not given up on behind a pause.
constexpr float LIST_TIME_OUT = 10;
constexpr float RETRY_TIME = 10;

} // namespace

void BaseTab::Bind(Binder& scene) {
    scene.Field("content", content);
    scene.Field("loadingLook", loadingLook);
    scene.Field("offlineLook", offlineLook);
    scene.Field("signInLook", signInLook);
    scene.Field("emptyLook", emptyLook);
}

void BaseTab::ShowContent(bool hasContent, BaseMissionAndChallengeManager* source) {
    waiting.Stop();
    if (hasContent)
        return Show(Look::Content);
    waiting = StartRoutine(AwaitContent(source));
}

void BaseTab::Show(Look look) const {
    content->SetActive(look == Look::Content);
    loadingLook->SetActive(look == Look::Loading);
    offlineLook->SetActive(look == Look::Offline);
    signInLook->SetActive(look == Look::SignIn);
    emptyLook->SetActive(look == Look::Empty);
}

Routine BaseTab::AwaitContent(Ref<BaseMissionAndChallengeManager> source) {
    if (!BaseMissionAndChallengeManager::IsSignedIn()) {
        Show(Look::SignIn);
        // The managers ask for their lists by themselves once the player is signed in.
        co_await engine::Until(&BaseMissionAndChallengeManager::IsSignedIn);
    }
    if (source && !source->IsListEmpty() && InternetConnection::IsAvailable()) {
        Show(Look::Loading);
        const engine::Deadline timeOut(LIST_TIME_OUT, engine::Timeline::Real);
        co_await engine::Until([source, timeOut] {
            return !source || source->HasListFailed() || source->IsListEmpty() || timeOut.IsReached();
        });
    }
    // The list fills the page by itself when it comes.
    while (source && !source->IsListEmpty()) {
        Show(Look::Offline);
        const engine::Deadline retry(RETRY_TIME, engine::Timeline::Real);
        co_await engine::Until([source, retry] { return !source || source->IsListEmpty() || retry.IsReached(); });
        if (source && !source->IsListAsked() && !source->IsListEmpty() && InternetConnection::IsAvailable())
            source->Fetch();
    }
    // The server has nothing to give: it is asked again when the page opens anew, not every little while.
    Show(source ? Look::Empty : Look::Offline);
}

} // namespace game
