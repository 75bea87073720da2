#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace engine {

struct DrawList;

/// A component that cameras draw while it is running.
class Drawable : public Component {
public:
    static std::span<const Ref<Drawable>> AllRunning();

    /// Adds what the list's view can see of it.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot = 0;
};

} // namespace engine
