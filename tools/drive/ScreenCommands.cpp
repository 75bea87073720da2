#include "drive/Command.h"
#include "drive/State.h"
#include "game/backend/profile/UserDetail.h"
#include "game/meta/events/EventPopUp.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/text/Localizer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"

namespace drive {
namespace {

using engine::Component;
using engine::Ref;

/// Long enough for a dialog to spring up.
constexpr float OPENING_TIME = 0.5f;

std::string ClassOf(const Component& component) {
    return engine::TypeName(typeid(component));
}

/// Panels, and whatever else is on the screen under a class name that says so, such as the splash.
bool IsScreen(const Component& component) {
    if (const auto* dialog = dynamic_cast<const game::CommonPopUpScreen*>(&component))
        return dialog->IsOpen();
    // Only the frame of its screens, and active while they are closed.
    if (dynamic_cast<const game::BaseEventPopUp*>(&component))
        return false;
    const std::string name = ClassOf(component);
    // The upsells' holders are always there; only their screens come and go.
    if (name.ends_with("DynamicPopUp"))
        return false;
    const bool isPanel = dynamic_cast<const game::PanelBase*>(&component) != nullptr;
    return isPanel || (!dynamic_cast<const engine::ui::Widget*>(&component) &&
                       (name.ends_with("Screen") || name.ends_with("Popup") || name.ends_with("PopUp")));
}

/// A pop-up may wait for its turn with its object active and everything in it hidden.
bool IsDormant(const engine::Object& screen) {
    const auto ground = screen.Get<engine::ui::Image>();
    return screen.ChildCount() > 0 && !(ground && ground->TakesTouches()) &&
           std::ranges::none_of(screen.Children(), &engine::Object::IsActive);
}

engine::Json Screens() {
    engine::Json names = engine::Json::Array();
    for (const Ref<engine::Object>& widget : engine::ui::inspect::ActiveWidgets())
        for (const auto& component : widget->Components())
            if (IsScreen(*component) && !IsDormant(*widget))
                names.Add(ClassOf(*component));
    return names;
}

void Open(Call& call) {
    call.driver.GetWorld();
    const std::string name = call.Word("a screen or a pop-up");
    for (const Ref<game::PanelBase>& panel : engine::FindComponents<game::PanelBase>(true)) {
        if (ClassOf(*panel) != name && panel->GetObject().Name() != name)
            continue;
        if (const auto screen = panel.As<game::ScreenBase>())
            game::ScreenFactory::Instance()->Activate(screen);
        else
            game::PopupFactory::Instance()->Activate(panel.As<game::PopupBase>());
        call.driver.Wait(OPENING_TIME);
        return;
    }
    throw Failure("there is no screen or pop-up \"{}\"", name);
}

void Language(Call& call) {
    using SupportedLanguage = game::Localizer::SupportedLanguage;
    call.driver.GetWorld();
    const bool english = call.Choice({"english", "arabic"}) == 0;
    game::UserDetail::Profile().isSelectedEnglishLanguage = english;
    game::Localizer::SetCurrentLanguage(english ? SupportedLanguage::English : SupportedLanguage::Arabic);
    call.driver.Step();
}

const bool registered = RegisterState("screens", Screens) && RegisterCommands({{"open", Open}, {"language", Language}});

} // namespace
} // namespace drive
