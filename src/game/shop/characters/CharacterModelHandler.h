#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/core/flow/GameState.h"

namespace engine {
class Animator;
}

namespace game {

/// A character on show, with an idle pose of its own.
class CharacterModel : public Component {
public:
    void DoIdleAnim();

private:
    void Bind(Binder& scene) override;
    void OnStart() override { DoIdleAnim(); }

    Ref<engine::Animator> animator;
    /// The animator's trigger.
    std::string characterAnimEnum;
};

/// Films the row of characters while a screen asks for it with `CharacterCameraEnable`.
class CharacterCamera : public Component {
public:
    static Ref<CharacterCamera> Instance() { return engine::FindSingleton<CharacterCamera>(); }

private:
    void OnCreate() override;
    void Switch(bool on);

    bool isResultShowing = false;
};

/// Makes the `<CameraView>` beside it show what the `CharacterCamera` films.
class CharacterView : public Component {
    void OnCreate() override;
};

/// Lines the characters up for the shop, or stands one alone before the camera.
class CharacterModelHandler : public Component {
public:
    void HardResetCameraPosX(float xPos);

private:
    struct Layout;

    void Bind(Binder& scene) override;
    void OnCreate() override;

    void InstantiateCharacter(bool);
    void MoveToTargetChar(int charIndex, GameState state);
    void PositionCharacters(const Layout& layout);
    Routine MoveModels(int index, const Layout& layout);
    Routine MoveCamera(float targetX);

    Ref<Object> characterCamera;
    std::vector<engine::Template> charactersAddressable;
    /// By name, which is the order of their ids.
    std::vector<Ref<CharacterModel>> characters;
    const Layout* lastLayout = nullptr;
    RoutineHandle cameraMove, modelMove;
};

} // namespace game
