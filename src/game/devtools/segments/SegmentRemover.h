#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
class TextField;
} // namespace engine::ui

namespace game {

/// Writes a copy of a table of segment connections, without the segments whose names are typed in.
class SegmentRemover : public Component {
public:
    void RemoveSegment();
    /// Never replaces an earlier copy.
    void CreateFile() const;

    std::string outputJson;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    Ref<engine::ui::TextField> segmentsToRemove;
    Ref<engine::ui::Text> output;
};

} // namespace game
