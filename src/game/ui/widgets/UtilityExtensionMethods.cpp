/*
 * Small helpers for widgets: they fill in prices, coin counts and badges, switch the shades of a
 * scroll list, and play short scale animations. The animations all pass a list of steps to
 * PlaySteps, which chains one tween after another.
 */
#include "game/ui/widgets/UtilityExtensionMethods.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/ui/text/Counts.h"

namespace game {
namespace {

using engine::Ease;

constexpr float POP_UP_SCALE = 1.3f, POP_DOWN_SCALE = 0.7f;
constexpr float POP_OUT_TIME = 0.15f, POP_BACK_TIME = 0.1f;
/// How near to an end of a list the shade at that end goes.
constexpr float SHADE_MARGIN = 0.05f;

struct ScaleStep {
    Vec3 scale;
    float time;
    Ease ease;
};

// Plays the first step and hands the rest to itself when that tween completes; an empty list means
// all are done and calls onComplete.
void PlaySteps(Object& go, std::vector<ScaleStep> steps, const Action& onComplete) {
    if (steps.empty()) {
        onComplete();
        return;
    }
    // A copy, because the erase below would leave a reference pointing at the wrong step.
    const ScaleStep step = steps.front();
    steps.erase(steps.begin());
    engine::tween::Scale(go, step.scale, step.time).SetEase(step.ease).OnComplete({&go, [&go, steps, onComplete] {
                                                                                       PlaySteps(go, steps, onComplete);
                                                                                   }});
}

// Ends at scale 1, whatever scale the object had before.
void Pop(Object& go, Vec3 scale, float outTime = POP_OUT_TIME, float backTime = POP_BACK_TIME) {
    PlaySteps(go, {{scale, outTime, Ease::OutExpo}, {Vec3(1), backTime, Ease::OutExpo}}, {});
}

} // namespace

// Relies on the order of the siblings under the text's parent: plain price, full price, offer. The
// price given is the one to pay, so it goes to the offer when there is a discount, and the full
// price is worked out from it.
void UtilityExtensionMethods::RenderPrice(engine::ui::Text& priceText, float discount, const std::string& iapPrice) {
    const Object& labels = *priceText.GetObject().Parent();
    Object &plain = labels.Child(0), &full = labels.Child(1), &offer = labels.Child(2);
    const bool discounted = discount > 0;
    plain.SetActive(!discounted);
    full.SetActive(discounted);
    offer.SetActive(discounted);
    (discounted ? offer : plain).Get<engine::ui::Text>()->SetText(iapPrice);
    if (discounted)
        full.Get<engine::ui::Text>()->SetText(StoreUtil::GetPriceWithCurrency(iapPrice, discount));
}

void UtilityExtensionMethods::ShowAvailableCoins(engine::ui::Text& coinText) {
    coinText.SetText(CountText(UserDetail::Profile().coinCount));
}

void UtilityExtensionMethods::ShowBadgeCount(engine::ui::Text& countText, int count) {
    countText.SetText(BadgeText(count));
    // The parent is what gets hidden at zero, so the badge disappears together with its number.
    countText.GetObject().Parent()->SetActive(count > 0);
}

// Position 1 is the top and 0 the bottom: at 0.5 both shades show, at 0.97 only the bottom one.
void UtilityExtensionMethods::ShowScrollShades(float verticalPosition, Object& top, Object& bottom) {
    top.SetActive(verticalPosition < 1 - SHADE_MARGIN);
    bottom.SetActive(verticalPosition > SHADE_MARGIN);
}

void UtilityExtensionMethods::PlayScaleUpAnim(Object& go) {
    Pop(go, Vec3(POP_UP_SCALE));
}

void UtilityExtensionMethods::PlayScaleUpAnim(Object& go, float totalTime) {
    // Two thirds out and one third back: a total of 0.3 s gives 0.2 s and 0.1 s. Subtracting keeps
    // the sum at totalTime.
    Pop(go, Vec3(POP_UP_SCALE), totalTime - totalTime / 3, totalTime / 3);
}

void UtilityExtensionMethods::PlayScaleUpAnim(Object& go, Vec3 toScale) {
    Pop(go, toScale);
}

void UtilityExtensionMethods::PlayScaleDownAnim(Object& go) {
    Pop(go, Vec3(POP_DOWN_SCALE));
}

// Leaves the object active at scale 0; any deactivation is up to onComplete.
void UtilityExtensionMethods::PlayHideAnim(Object& go, Action onComplete) {
    PlaySteps(go, {{Vec3(0), 0.3f, Ease::InExpo}}, onComplete);
}

void UtilityExtensionMethods::PlayShowAnim(Object& go, Action onComplete) {
    // Growth must start from nothing, even if the object was at full size.
    go.SetLocalScale(Vec3(0));
    PlaySteps(
        go,
        {{{1, 1.16f, 1}, 0.35f, Ease::InExpo}, {{1.14f, 0.9f, 1}, 0.1f, Ease::InSine}, {Vec3(1), 0.2f, Ease::InSine}},
        onComplete);
}

} // namespace game
