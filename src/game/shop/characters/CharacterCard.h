#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Pages;
}

namespace game {

struct UserCharacterDetail;

/// One page of a list of characters, in the order of their ids. It is larger while it is in the middle, and a tap
/// on it at the side turns the list its way.
class CharacterCard : public Component {
public:
    /// At once.
    void OnScreenEnable(bool isCenter);
    /// Gradually.
    void SetCenterItem(bool isCenter);
    void ShowLock();

    UserCharacterDetail& Detail() const;

protected:
    void Bind(Binder& scene) override;

private:
    void OnCharacterPanelClick();
    Routine ScaleTowards(Vec3 target);

    Ref<Object> panelTransform, lockIcon;
    Ref<engine::ui::Pages> pages;
    RoutineHandle scaling;
};

} // namespace game
