// PROVISIONAL
#pragma once

#include "engine/scene/Template.h"
#include "engine/time/Ease.h"
#include "game/Engine.h"

namespace game {

class SorrikCoinCollectionController : public Component {
public:
    static Ref<SorrikCoinCollectionController> GetInstance() {
        return engine::FindSingleton<SorrikCoinCollectionController>();
    }

    // A taken coin's flight to the HUD's counter. The template is a widget.
    engine::Template CoinTemplate;
    engine::Curve CoinCollectCurve, CoinCollectScaleCurve;
    float CoinCollectTime = 0.6f;
};

} // namespace game
