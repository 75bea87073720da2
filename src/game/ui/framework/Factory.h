#pragma once

#include "game/Engine.h"

#include <map>

namespace game {

/// Finds the scene's one component of a class, and remembers it.
class Factory : public Component {
public:
    /// Only active objects are searched.
    template <class T>
    static Ref<T> Get() {
        Ref<Component>& known = (*_factoryData)[typeid(T)];
        if (!known)
            known = engine::FindComponent<T>();
        return known.As<T>();
    }
    template <class T>
    static void Remove() {
        _factoryData->erase(typeid(T));
    }
    static void ClearFactory() { _factoryData->clear(); }

private:
    void OnCreate() override { ClearFactory(); }

    static inline Global<std::map<std::type_index, Ref<Component>>> _factoryData;
};

/// Marks an object that must outlast its scene. Scenes are never unloaded, so there is nothing more to do.
class LoadedData : public Component {};

} // namespace game
