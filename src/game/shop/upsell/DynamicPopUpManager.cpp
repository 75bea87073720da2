/*
 * Runs a round of pop-ups and then passes control on. An activation stores the caller's callback
 * and broadcasts the events on which the kinds put themselves in the queue; ShowNext and
 * OnClosePopUp then call each other until the queue is empty. Saved counters, one per kind, decide
 * whether a dequeued kind really appears.
 */
#include "game/shop/upsell/DynamicPopUpManager.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/result/ResultScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(DynamicPopUpManager);

namespace {

bool IsResultShowing() {
    const auto result = ScreenFactory::Instance()->GetScreen<ResultScreen>();
    return result && result->GetObject().IsActive();
}

} // namespace

void DynamicPopUpManager::Bind(Binder& scene) {
    scene.OptionalField("popUps", popUps);
}

void DynamicPopUpManager::OnCreate() {
    if (Instance().Get() != this)
        return GetObject().Destroy();
    EventConstants::OneGameplayComplete.AddListener({this, &DynamicPopUpManager::OnOneGameplayComplete});
    EventConstants::ActivateDynamicPopUp.AddListener({this, &DynamicPopUpManager::ActivateDynamicPopUp});
}

void DynamicPopUpManager::OnDestroy() {
    for (const auto& [type, kind] : registry)
        if (kind)
            kind->DeInitialize();
}

// Without a fetched record isManagerReady stays false, and activations go straight to the
// handover. The flag is set last, once the kinds have been given their panels.
Routine DynamicPopUpManager::FetchAndMapData() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    const auto fetched = RemoteConfigInit::GetRecord<DynamicPopUpData>(RcConstant::DynamicPopUp);
    if (!fetched)
        co_return;
    popUpData = *fetched;
    InitializeAllPopUp();
    isManagerReady = true;
}

void DynamicPopUpManager::InitializeAllPopUp() {
    for (const Ref<BaseDynamicPopUp>& kind : popUps)
        kind->Initialize(*this, popUpData.PanelOf(kind->popUpType));
}

// Keyed by the dynamic type of `kind`, which is what GetPopUp looks up, so its callers must name
// the concrete class. A second object of the same type is ignored.
void DynamicPopUpManager::RegisterPopUp(BaseDynamicPopUp& kind) {
    if (registry.try_emplace(typeid(kind), &kind).second)
        Log::Print("[DynamicPopUp] ::: {}", kind.GetObject().Name());
}

std::string DynamicPopUpManager::CounterKey(DpPopUpType type) {
    return fmt::format("{}DynamicPopUp", engine::EnumName(type));
}

// The count rises whether or not the kind shows. With a period of 3 it shows at counts 0, 3 and 6;
// with a period of 0 at count 0 alone, which also keeps the remainder from dividing by zero.
bool DynamicPopUpManager::CheckAndUpdateEligibility(DpPopUpType type) {
    if (type == DpPopUpType::Iap)
        return true;
    const int turn = engine::Preferences::GetInt(CounterKey(type));
    const int turns = engine::SaturatingSum(turn, 1);
    engine::Preferences::SetInt(CounterKey(type), turns);
    Log::Print("[DynamicPopUp] ::: {} count {}", type == DpPopUpType::SorrikFeed ? "sorrik" : engine::EnumName(type),
               turns);
    const int period = popUpData.PanelOf(type).eligibility;
    return (period == 0 ? turn : turn % period) == 0;
}

void DynamicPopUpManager::AddToQueue(DynamicPopUp& popUp, int priority) {
    if (!UserDetail::Profile().IsMenuTutorialCompleted())
        return;
    // A dropped request leaves the counter alone. With a period of 3 and one request per
    // activation, a kind shown on activation 1 is dropped on 2, counted but hidden on 3 and 4, and
    // shown again on 5.
    if (const auto shown = std::ranges::find(lastShownPopUps, popUp.popUpType); shown != lastShownPopUps.end()) {
        lastShownPopUps.erase(shown);
        return;
    }
    Log::Print("[DynamicPopUp] ::: Enqueued {}", popUp.GetObject().Name());
    queue.Enqueue(priority, &popUp);
}

void DynamicPopUpManager::ActivateDynamicPopUp(Action onComplete) {
    Log::Print("[DynamicPopUp] ::: IsMangerReady {}", isManagerReady);
    // Stored before the readiness check, because the early exit runs it too.
    onDeactivating = std::move(onComplete);
    if (!isManagerReady)
        return DeactivateDynamicPopUp();

    Log::Print("[DynamicPopUp] ::: Activated");
    if (isOneGameplayComplete) {
        EventConstants::CharacterDynamicPopUp.Broadcast();
        EventConstants::ShopDynamicPopUp.Broadcast();
    }
    EventConstants::SorrikFeedDynamicPopUp.Broadcast();
    ShowNext();
}

void DynamicPopUpManager::ShowNext() {
    if (queue.Count() == 0)
        return DeactivateDynamicPopUp();
    Log::Print("[DynamicPopUp] ::: Showing PopUp, Remaining : {}", queue.Count());
    const Ref<DynamicPopUp> popUp = queue.Dequeue();
    if (!CheckAndUpdateEligibility(popUp->popUpType))
        return OnClosePopUp();

    lastShownPopUps.push_back(popUp->popUpType);
    // No more than one stands between a player and the next run.
    if (IsResultShowing()) {
        // Must precede the clear: the kinds left in the queue use up a turn here, even one on
        // which they would have shown.
        UpdateEligibilityForRest();
        queue.Clear();
    }
    popUp->ShowPopUp({this, &DynamicPopUpManager::OnClosePopUp});
}

void DynamicPopUpManager::OnClosePopUp() {
    Log::Print("[DynamicPopUp] ::: Closed");
    ShowNext();
}

void DynamicPopUpManager::UpdateEligibilityForRest() {
    for (const auto& node : queue.Traverse())
        CheckAndUpdateEligibility(node.Object->popUpType);
}

void DynamicPopUpManager::DeactivateDynamicPopUp() {
    // The member is emptied before the call, so a callback that starts another activation can
    // store its own without losing it.
    EventConstants::ActivateRunEventUI.Broadcast({this, [this] { std::exchange(onDeactivating, {})(); }});
}

} // namespace game
