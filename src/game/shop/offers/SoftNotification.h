/*
 * Shows bilingual notices through the pop-up queue. The manager offers each entry not ruled out by
 * its version, and the first becomes a SoftNotification that joins the queue when it starts. Its
 * screen writes the texts on being enabled, so Initialize has to come before that.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Json.h"
#include "game/shop/offers/QueuedPopUp.h"

namespace engine::ui {
class Text;
}

namespace game {

struct NotificationDetail {
    std::string title, content, buttonContent;

    void Fields(engine::JsonFields& f) { f("title", title)("content", content)("buttonContent", buttonContent); }
};

struct SoftNotificationDetails {
    NotificationDetail english, arabic;

    void Fields(engine::JsonFields& f) { f("english", english)("arabic", arabic); }
};

/// An entry of the remote value "soft_notification".
struct SoftNotificationData {
    std::string name;
    // Tested for equality, not order: with 3 stored, a one-time notice of version 3 is skipped,
    // while versions 2 and 4 both pass.
    int version = 0;
    /// Shown only when its version is not the one that this device saw last.
    bool isOneTime = false;
    SoftNotificationDetails details;

    void Fields(engine::JsonFields& f) {
        f("name", name)("version", version)("isOneTime", isOneTime)("details", details);
    }
};

class SoftNotificationScreen : public QueuedScreen {
public:
    void InitializeData(const SoftNotificationData& data) { notice = data; }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<engine::ui::Text> title, description, buttonContent;
    // A copy, because the entry handed over lives only as long as the manager's loop over the
    // list.
    SoftNotificationData notice;
};

/// News from the operators. Only the first one of a launch is shown.
class SoftNotification : public QueuedPopUp {
public:
    static Ref<SoftNotification> Instance() { return engine::FindSingleton<SoftNotification>(); }

    void Initialize(const SoftNotificationData& data) { notificationScreen->InitializeData(data); }

private:
    void Bind(Binder& scene) override;
    void OnStart() override { JoinQueue(); }

    Ref<SoftNotificationScreen> notificationScreen;
};

class SoftNotificationManager : public Component {
public:
    static Ref<SoftNotificationManager> Instance() { return engine::FindSingleton<SoftNotificationManager>(); }

    // If a notice already exists, `data` is dropped without being marked as seen, so a later
    // launch can still show it.
    void InstantiateSoftNotification(const SoftNotificationData& data);

private:
    void Bind(Binder& scene) override;
    void OnStart() override;
    Routine FetchData();

    engine::Template softNotification;
};

} // namespace game
