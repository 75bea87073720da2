#pragma once

#include "game/Engine.h"

namespace game {

/// Base of a singleton `T` that makes its own object when the scenes have none.
template <class T>
class AutoSingletonManager : public Component {
public:
    static Ref<T> Instance() {
        if (!_instance) {
            FindOrMake();
            _instance->InitManager();
        }
        return _instance;
    }

    virtual void InitManager() {}

protected:
    void OnCreate() override { FindOrMake(); }

private:
    static void FindOrMake() {
        _instance = engine::FindComponent<T>();
        if (!_instance)
            _instance = Object::Create(engine::TypeName(typeid(T))).template Add<T>();
    }

    static inline Ref<T> _instance;
};

} // namespace game
