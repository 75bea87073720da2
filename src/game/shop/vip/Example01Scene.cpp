/*
 * Shows the VIP tiers as pages, with a mark for the current one. Opening the screen jumps to the
 * player's tier, and page changes from the card view move the mark.
 */
#include "game/shop/vip/Example01Scene.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Scroll.h"
#include "game/core/audio/AudioManager.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/shop/vip/StoreData.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(Example01Scene);

void Example01Scene::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("cards", cards);
    scene.Field("tierMarks", tierMarks);
    cards->onPageChanged.Add({this, &Example01Scene::ShowPage});
    // Needs `tierMarks` to be bound already, as its size decides how many operations exist. Page 0
    // answers to "ShowTier1".
    for (int page = 0; page < std::ssize(tierMarks); ++page)
        scene.Operation(fmt::format("ShowTier{}", page + 1), {this, [this, page] { cards->GoTo(page); }});
}

void Example01Scene::OnEnable() {
    // Tiers start at 1 and pages at 0: tier 3 opens page 2, while no tier gives -1, raised to 0.
    const int page = std::max(StoreData::ActiveTier() - 1, 0);
    cards->JumpTo(page);
    ShowPage(page);
}

void Example01Scene::ShowPage(int page) {
    for (int i = 0; const Ref<Object>& mark : tierMarks)
        mark->SetActive(i++ == page);
}

void Example01Scene::OnBackKeyPressed() {
    AudioManager::PlayButtonSound();
    ScreenFactory::Instance()->GetScreen<StoreScreen>()->OnClickCloseButton();
}

} // namespace game
