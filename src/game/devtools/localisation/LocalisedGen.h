#pragma once

#include "game/devtools/localisation/ClueHolder.h"

namespace game {

/// The language editor: loads a language file into rows of keys and texts, and saves them.
class LocalisedGen : public Component {
public:
    void SaveLevelInfo();
    void LoadData();
    void CleanData();
    void FillUIData();

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::TextField> fileNameInp;
    Ref<ClueHolder> mAcross;
};

} // namespace game
