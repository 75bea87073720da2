/*
 * Picks one of two sprites by language, at creation and again on each change.
 */
#include "game/ui/text/LocalizedImage.h"

#include "engine/ui/Widgets.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(LocalizedImage);

void LocalizedImage::Bind(Binder& scene) {
    scene.Sibling(image);
    scene.RequiredValue("sprite", englishSprite);
    scene.RequiredValue("arabicSprite", arabicSprite);
}

void LocalizedImage::OnCreate() {
    Localizer::OnLanguageChanged.Add({this, &LocalizedImage::Refresh});
    // Called at once too, since a language set before creation raises no event for this picture.
    Refresh();
}

void LocalizedImage::Refresh() {
    image->SetSprite(Localizer::IsArabic() ? arabicSprite : englishSprite);
}

} // namespace game
