#pragma once

#include "engine/scene/Template.h"
#include "game/shop/upsell/DynamicPopUp.h"

namespace game {

class DynamicPopUpManager;

/// One kind of upsell. It knows when it has something to offer, and makes its pop-up from the template `canvas`.
class BaseDynamicPopUp : public Component {
public:
    void Initialize(DynamicPopUpManager& manager, const DynamicPopUpPanel& panel);
    void DeInitialize() { ParentManager = nullptr; }
    virtual void ValidateAndEnqueue() = 0;

    const DpPopUpType popUpType;
    /// Empty until remote configuration has arrived.
    Ref<DynamicPopUp> PopUp;

protected:
    explicit BaseDynamicPopUp(DpPopUpType type) : popUpType(type) {}

    void Bind(Binder& scene) override;
    bool IsSwitchedOn() const { return PopUp && PopUp->popUpData.is_active; }
    void Enqueue(int priority);

private:
    engine::Template canvas;
    Ref<DynamicPopUpManager> ParentManager;
};

} // namespace game
