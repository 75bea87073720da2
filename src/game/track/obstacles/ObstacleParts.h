#pragma once

#include "game/Engine.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class Obstacles;

/// The volume round an obstacle in which an invisible runner sees through it.
class ObstacleCollider : public Component {
public:
    Ref<Obstacles> ParentObject() const { return parentObj; }
    /// The runner has come in.
    void ChangeFadeMaterial();
    /// The runner has left; the obstacle looks solid again a moment later.
    void ChangeNornalMaterial();
    void DiableObstacle();

private:
    void Bind(Binder& scene) override;
    void ChangeMaterials();

    Ref<Obstacles> parentObj;
};

/// On each collider of an obstacle: the way from a contact to the obstacle itself.
class ObstacleColliderController : public Component {
public:
    Ref<Object> ParentObject() const { return parentObject; }
    Ref<Obstacles> GetObstacle() const;
    void DisableTopColllider();
    /// Hides the whole obstacle until its pool hands it out again.
    void DestroyObject();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// The obstacle, while this collider is one of those that it has opened for the runner.
    Ref<Obstacles> OpenedObstacle() const;

    Ref<Object> parentObject, topCollider;
};

/// Turns a wheel while the traffic moves.
class ObstacleWheleRotate : public Component {
public:
    void StopMoving(bool moving) { isMoving = moving; }
    void RotateObject(Object& object, float speed) const;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Object> wheel;
    /// Only its sign counts.
    float speedOfRotation = -60;
    /// Degrees a second.
    float speedTime = 100;
    bool isMoving = true;
};

/// Gives its renderers one texture drawn from a list.
class ObstacleTextureHandler : public Component {
public:
    /// Set it to have another drawn.
    bool canChange = true;

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    std::vector<std::string> texture;
    std::vector<Ref<engine::ModelRenderer>> material;
};

} // namespace game
