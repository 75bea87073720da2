/*
 * Builds an upsell's pop-up from its template and puts it in the manager's queue on request.
 */
#include "game/shop/upsell/BaseDynamicPopUp.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/shop/upsell/DynamicPopUpManager.h"

namespace game {

void BaseDynamicPopUp::Bind(Binder& scene) {
    scene.RequiredValue("canvas", canvas);
}

void BaseDynamicPopUp::Initialize(DynamicPopUpManager& manager, const DynamicPopUpPanel& panel) {
    ParentManager = &manager;
    PopUp = canvas.Instantiate(&GetObject()).Get<DynamicPopUp>();
    PopUp->Initialize(panel, popUpType);
    // Comes last, so that the manager receives a pop-up that already has its data and type.
    manager.RegisterPopUp(*this);
}

// Needs Initialize first, which sets both references.
void BaseDynamicPopUp::Enqueue(int priority) {
    Log::Print("[DynamicPopUp] ::: Enqueueing");
    ParentManager->AddToQueue(*PopUp, priority);
}

} // namespace game
