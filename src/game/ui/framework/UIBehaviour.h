#pragma once

#include "engine/ui/Widgets.h"
#include "game/Engine.h"

namespace game {

/// A component with short names for its own object, which is also its transform.
class CustomBehaviour : public Component {
public:
    Object& mGo() const { return GetObject(); }
    Object& mTrans() const { return GetObject(); }
};

/// A component on a widget. Each part is looked up on first use, and is empty if the object has none.
class UIBehaviour : public CustomBehaviour {
public:
    Ref<engine::ui::Rect> mRectTrans() const { return Cached(rect); }
    Ref<engine::ui::Image> mImage() const { return Cached(image); }
    Ref<engine::ui::Text> cachedText() const { return Cached(mText); }

private:
    template <class T>
    Ref<T> Cached(Ref<T>& part) const {
        if (!part)
            part = GetComponent<T>();
        return part;
    }

    mutable Ref<engine::ui::Rect> rect;
    mutable Ref<engine::ui::Image> image;
    mutable Ref<engine::ui::Text> mText;
};

} // namespace game
