/*
 * Puts up a panel made from a template and reports how the player closed it. Show fills the panel
 * through fields that Bind ties to the scene, so binding has to be done by the time Instantiate
 * returns. The confirm and dismiss operations and the Escape key all end in Close, which removes
 * the panel and hands the result to the callback.
 */
#include "platform/local/Sheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"

namespace platform::local {

REGISTER_COMPONENT(Sheet);

void Sheet::Show(const Content& content, engine::Callback<bool> closed) {
    Sheet& sheet = *engine::Template("screens/services/sheet").Instantiate().Get<Sheet>();
    sheet.title->SetKey(content.titleKey);
    sheet.heading->SetText(content.heading);
    if (content.bodyKey.empty())
        sheet.body->SetText(content.body);
    else
        sheet.body->SetKey(content.bodyKey);
    sheet.confirmButton->SetActive(!content.confirmKey.empty());
    if (!content.confirmKey.empty())
        sheet.confirmLabel->SetKey(content.confirmKey);
    sheet.closed = std::move(closed);
}

void Sheet::Bind(engine::Binder& scene) {
    scene.Field("title", title);
    scene.Field("heading", heading);
    scene.Field("body", body);
    scene.Field("confirmLabel", confirmLabel);
    scene.Field("sheetConfirmBtn", confirmButton);
    scene.Operation("Confirm", {this, [this] { Close(true); }});
    scene.Operation("Dismiss", {this, [this] { Close(false); }});
}

void Sheet::OnUpdate() {
    if (engine::Input::TakeKeyPress(engine::Key::Escape))
        Close(false);
}

void Sheet::Close(bool confirmed) {
    GetObject().Destroy();
    // The callback is taken out of the member before it runs, so the sheet no longer holds it
    // during the call.
    std::exchange(closed, {})(confirmed);
}

} // namespace platform::local
