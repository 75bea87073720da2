/*
 * Shows a coin taken by the Sorrik as a marker that flies over the HUD to the coin counter. The
 * marker is a copy of the collection controller's template, made under the counter.
 */
#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "engine/ui/Rect.h"
#include "game/companion/flight/SorrikCoinCollectionController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/coins/CoinController.h"

namespace game {

void CoinController::MoveTowardsCoinCount() const {
    const auto swoop = SorrikCoinCollectionController::GetInstance();
    Object& counter = UIHandler::Instance()->CoinDestination()->GetObject();
    Object& marker = swoop->CoinTemplate.Instantiate(&counter);
    // The cast to Vec2 drops the projected depth, so the flight starts at z 0.
    const Vec3 from(Vec2(engine::Camera::Main()->WorldToScreenPoint(GetObject().Position())), 0);
    marker.SetPosition(from);

    // The marker carries its own flight, which so goes on when the coin's set is released.
    const auto fly = [&marker, swoop, from, to = counter.Position(), size = marker.LocalScale()](float t) {
        marker.SetPosition(engine::Lerp(from, to, swoop->CoinCollectCurve.Evaluate(t)));
        // Scales the captured starting size, since scaling the current one would multiply the
        // factors up from frame to frame.
        marker.SetLocalScale(size * swoop->CoinCollectScaleCurve.Evaluate(t));
    };
    engine::tween::Value(marker, 0, 1, swoop->CoinCollectTime, {&marker, fly}).OnComplete({&marker, &Object::Destroy});
}

} // namespace game
