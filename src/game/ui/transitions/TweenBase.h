#pragma once

#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"
#include "game/Engine.h"

#include <list>

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Group;
class Image;
class Rect;
} // namespace engine::ui

namespace game {

/// Plays a list of `<tween>` actions, whose attributes are the fields of `TweenData`.
class TweenBase : public Component {
public:
    enum class eActionTypes {
        notSet,
        scaleTransion,
        alphaTransition,
        enableAnimatorsAndButtonInteractions,
        gradientTransition,
        positionTransition,
        rotationTransition,
        activateDeactivateObject,
        sizeTransition,
    };

    struct TweenData {
        eActionTypes actionType = eActionTypes::notSet;
        float time = 0, startDelay = 0;
        engine::Ease ltType = engine::Ease::Linear;
        Event<> onTweenComplete;

        Ref<engine::ui::Rect> target, fromA;
        Vec3 from{0}, to{1};
        /// Replaces the ease of a scale action.
        std::optional<engine::Curve> animationCurve;
        /// What a reset scales to.
        Vec3 initialScale{0};

        Ref<engine::ui::Group> canvasGroup;
        float startAlpha = 0, targetAlpha = 1;

        Ref<engine::Animator> animator;
        Ref<engine::ui::Button> button;

        Ref<engine::ui::Image> gradient2Script;
        bool changeValueInReverse = false;

        Ref<Object> posTargetObj;
        /// Objects that mark the two ends; the vectors serve without them.
        Ref<Object> fromPos, toPos;
        Vec3 vector3FromPos{0}, vector3ToPos{0};

        Ref<Object> rotTargetObj;
        Vec3 fromRot{0}, toRot{0};

        Ref<Object> targetObjct;
        bool activateObject = true;

        Ref<engine::ui::Rect> sizeTargetObj;
        Vec2 fromSize{0}, toSize{0};

        void Bind(Binder& record);
        void EnableControls(bool enabled) const;
    };

    /// Runs each time the component is enabled.
    virtual void AnimateObjects() {}
    virtual void PlayAnimation() {}
    virtual void ResetAnimation() {}

protected:
    void Bind(Binder& scene) override;
    /// Takes the scale of the target from `from` to `to`, in game time.
    static engine::Tween& StartScale(const TweenData& action);
    /// Takes the group from `startAlpha` to `targetAlpha`, in game time.
    static engine::Tween& StartFade(const TweenData& action);
    void AimAtUnitScale();

    /// A list, because handlers and running tweens point into it.
    std::list<TweenData> tweens;
    bool playOnStart = false;

private:
    void OnEnable() override { AnimateObjects(); }
    void OnDisable() override;
};

/// Binds a reference only where the markup gives the attribute, never by an id that happens to match.
template <class T>
void BindIfGiven(Binder& record, std::string_view attribute, Ref<T>& field) {
    if (std::string path; record.Value(attribute, path))
        record.Field(attribute, field);
}

} // namespace game
