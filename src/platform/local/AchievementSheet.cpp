/*
 * Builds the achievements view from a template. `Show` makes the sheet and heads it with the
 * player's name, then each `Add` appends a row to the list. The sheet destroys itself on `Dismiss`
 * or Escape, so the reference that `Show` returns is good only until then.
 */
#include "platform/local/AchievementSheet.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

namespace platform::local {

REGISTER_COMPONENT(AchievementRow);
REGISTER_COMPONENT(AchievementSheet);

void AchievementRow::Show(std::string_view textKey, double percent) {
    title->SetKey(textKey);
    // The fill amount is a fraction: 45 percent gives 0.45.
    progress->SetFillAmount(static_cast<float>(percent / 100));
    // Nothing short of 100 earns the trophy; 99.9 still shows the lock.
    icon->SetSprite(percent >= 100 ? "trophy" : "lock");
}

void AchievementRow::Bind(engine::Binder& scene) {
    scene.Field("title", title);
    scene.Field("progress", progress);
    scene.Field("icon", icon);
}

AchievementSheet& AchievementSheet::Show(std::string_view playerName) {
    auto& sheet = *engine::Template("screens/services/achievements").Instantiate().Get<AchievementSheet>();
    sheet.heading->SetText(playerName);
    return sheet;
}

void AchievementSheet::Add(std::string_view textKey, double percent) {
    rowTemplate.Instantiate(list.Get()).Get<AchievementRow>()->Show(textKey, percent);
}

void AchievementSheet::Bind(engine::Binder& scene) {
    scene.Field("heading", heading);
    scene.Field("list", list);
    scene.RequiredValue("rowTemplate", rowTemplate);
    scene.Operation("Dismiss", {this, [this] { GetObject().Destroy(); }});
}

void AchievementSheet::OnUpdate() {
    if (engine::Input::TakeKeyPress(engine::Key::Escape))
        GetObject().Destroy();
}

} // namespace platform::local
