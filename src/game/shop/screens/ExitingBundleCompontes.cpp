/*
 * Fills the rows of a bundle list with the coins, XP and head starts of the catalogue's bundles.
 */
#include "game/shop/screens/ExitingBundleCompontes.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ExitingBundleCompontes);

void ExitingBundleCompontes::Bind(Binder& scene) {
    scene.Field("coinCountText", coinCountText);
    scene.Field("xpCountText", xpCountText);
    scene.Field("headStartCountText", headStartCountText);
}

void ExitingBundleCompontes::ShowAll(const std::vector<Ref<ExitingBundleCompontes>>& rows) {
    for (int index = 0; const Ref<ExitingBundleCompontes>& row : rows) {
        // A row's position is its bundle index, so the rows must be listed in the catalogue's
        // order.
        const Goods goods = PurchaseController::Catalogue().GetExitingBundle(index++);
        row->coinCountText->SetText(CountText(goods.coins));
        row->xpCountText->SetText(CountText(goods.xp));
        row->headStartCountText->SetText(CountText(goods.headStarts));
    }
}

} // namespace game
