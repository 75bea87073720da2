#include "game/shop/offers/SoftNotification.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/shop/offers/OfferEntries.h"

namespace game {

REGISTER_COMPONENT(SoftNotificationScreen);
REGISTER_COMPONENT(SoftNotification);
REGISTER_COMPONENT(SoftNotificationManager);

namespace {
constexpr char LAST_VERSION_KEY[] = "OneTimeNotification";
}

void SoftNotificationScreen::Bind(Binder& scene) {
    QueuedScreen::Bind(scene);
    scene.Field("title", title);
    scene.Field("description", description);
    scene.Field("buttonContent", buttonContent);
}

void SoftNotificationScreen::OnEnable() {
    // Marked only once the player sees it: a launch that ends before the queue gets to it keeps it for the next. Only a
    // one-time notice marks its version: a regular one would write over the mark and bring an old one-time notice back.
    if (notice.isOneTime)
        engine::Preferences::SetInt(LAST_VERSION_KEY, notice.version);
    const NotificationDetail& texts =
        UserDetail::Profile().isSelectedEnglishLanguage ? notice.details.english : notice.details.arabic;
    title->SetText(texts.title);
    description->SetText(texts.content);
    buttonContent->SetText(texts.buttonContent);
}

void SoftNotification::Bind(Binder& scene) {
    scene.Field("notificationScreen", notificationScreen);
}

void SoftNotificationManager::Bind(Binder& scene) {
    scene.RequiredValue("softNotification", softNotification);
}

void SoftNotificationManager::OnStart() {
    if (Instance().Get() == this)
        StartRoutine(FetchData());
    else
        DestroyComponent();
}

Routine SoftNotificationManager::FetchData() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    for (const SoftNotificationData& data :
         ReadOfferEntries<SoftNotificationData>(RcConstant::OfferSystem::SoftNotification, "notifications")) {
        if (data.isOneTime && engine::Preferences::GetInt(LAST_VERSION_KEY) == data.version)
            continue;
        InstantiateSoftNotification(data);
    }
}

void SoftNotificationManager::InstantiateSoftNotification(const SoftNotificationData& data) {
    // Only the first notice of a launch is shown.
    if (SoftNotification::Instance())
        return;
    softNotification.Instantiate(&GetObject()).Get<SoftNotification>()->Initialize(data);
}

} // namespace game
