#pragma once

#include "game/Engine.h"

namespace game {

/// For a singleton's creation hook: a newcomer gives way to the one that is already there.
template <class T>
void DestroyIfDuplicate(T& newcomer) {
    if (engine::FindSingleton<T>().Get() != &newcomer)
        newcomer.GetObject().Destroy();
}

} // namespace game
