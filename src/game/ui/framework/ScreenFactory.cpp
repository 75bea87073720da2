/*
 * Keeps the screens in opening order and sends the back key to the last one still showing. Entries
 * hidden by other code stay listed and are filtered out on reading.
 */
#include "game/ui/framework/ScreenFactory.h"

#include "game/ui/popups/CommonPopUpScreen.h"

namespace game {

REGISTER_COMPONENT(ScreenFactory);

void ScreenFactory::Bind(Binder& scene) {
    UIAbstractFactory::Bind(scene);
    scene.OptionalField("defaultScreen", defaultScreen);
}

void ScreenFactory::Init() {
    // Calls the screen directly, so the default screen is not listed and gets no OnShow from here.
    if (defaultScreen)
        defaultScreen->Activate();
}

Ref<ScreenBase> ScreenFactory::Activate(Ref<ScreenBase> screen) {
    // Only a screen that is still showing keeps its place.
    if (!screen->IsActive())
        RemoveFromList(screen);
    Show(*screen);
    if (std::ranges::count(activatedScreens, screen) == 0)
        activatedScreens.push_back(screen);
    return screen;
}

Ref<ScreenBase> ScreenFactory::Deactivate(Ref<ScreenBase> screen) {
    Hide(*screen);
    // ScreenBase::Deactivate removes it too, but an override need not reach that code.
    RemoveFromList(screen);
    return screen;
}

std::vector<Ref<ScreenBase>> ScreenFactory::ActivatedScreens() const {
    std::vector<Ref<ScreenBase>> showing = activatedScreens;
    std::erase_if(showing, [](const Ref<ScreenBase>& screen) { return !screen || !screen->GetObject().IsActive(); });
    return showing;
}

Ref<ScreenBase> ScreenFactory::currentScreen() const {
    const std::vector<Ref<ScreenBase>> showing = ActivatedScreens();
    return showing.empty() ? nullptr : showing.back();
}

void ScreenFactory::Notify(engine::Key key) {
    const auto dialog = CommonPopUpScreen::GetInstance();
    // While the common dialog is enabled, the key must not also close the screen beneath it.
    if (key != engine::Key::Escape || (dialog && dialog->isCommonPopUpEnabled()))
        return;
    if (const Ref<ScreenBase> screen = currentScreen())
        SendBackKey(*screen);
}

} // namespace game
