#include "game/shop/screens/ExitingBundleCompontes.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/shop/purchase/PurchaseController.h"

namespace game {

REGISTER_COMPONENT(ExitingBundleCompontes);

void ExitingBundleCompontes::Bind(Binder& scene) {
    scene.Field("coinCountText", coinCountText);
    scene.Field("xpCountText", xpCountText);
    scene.Field("headStartCountText", headStartCountText);
}

void ExitingBundleCompontes::ShowAll(const std::vector<Ref<ExitingBundleCompontes>>& rows) {
    for (int index = 0; const Ref<ExitingBundleCompontes>& row : rows) {
        const Goods goods = PurchaseController::Catalogue().GetExitingBundle(index++);
        row->coinCountText->SetNumber(goods.coins);
        row->xpCountText->SetNumber(goods.xp);
        row->headStartCountText->SetNumber(goods.headStarts);
    }
}

} // namespace game
