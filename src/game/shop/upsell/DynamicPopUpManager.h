#pragma once

#include "game/shop/offers/PriorityQueue.h"
#include "game/shop/upsell/BaseDynamicPopUp.h"

#include <map>

namespace game {

/// Picks the upsells to show on the home screen and before a run is played again, then hands over to the race.
class DynamicPopUpManager : public Component {
public:
    static Ref<DynamicPopUpManager> Instance() { return engine::FindSingleton<DynamicPopUpManager>(); }

    /// Empty until remote configuration has arrived.
    template <class T>
    Ref<T> GetPopUp() const {
        const auto found = registry.find(typeid(T));
        return found == registry.end() ? Ref<T>() : found->second.template As<T>();
    }
    void RegisterPopUp(BaseDynamicPopUp& kind);

    /// A kind that has been shown sits out its next turn.
    void AddToQueue(DynamicPopUp& popUp, int priority);
    /// Counts a turn of that kind, and says whether it is one on which it shows.
    bool CheckAndUpdateEligibility(DpPopUpType type);
    int queueLenght() const { return queue.Count(); }

    /// The preference that counts a kind's turns.
    static std::string CounterKey(DpPopUpType type);

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override { StartRoutine(FetchAndMapData()); }
    void OnDestroy() override;

    Routine FetchAndMapData();
    void InitializeAllPopUp();
    void OnOneGameplayComplete() { isOneGameplayComplete = true; }
    void ActivateDynamicPopUp(Action onComplete);
    void DeactivateDynamicPopUp();
    void ShowNext();
    void OnClosePopUp();
    void UpdateEligibilityForRest();

    std::vector<Ref<BaseDynamicPopUp>> popUps;
    std::map<std::type_index, Ref<BaseDynamicPopUp>> registry;
    PriorityQueue<Ref<DynamicPopUp>> queue{true};
    std::vector<DpPopUpType> lastShownPopUps;
    DynamicPopUpData popUpData{
        .shopPopUp = {.eligibility = 3}, .SorrikFeedPopUp = {.eligibility = 3}, .CharacterPopUp = {.eligibility = 5}};
    Action onDeactivating;
    bool isOneGameplayComplete = false;
    bool isManagerReady = false;
};

} // namespace game
