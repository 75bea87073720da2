#pragma once

#include "game/ui/framework/PopupBase.h"

#include <string>

namespace game {

struct LinkUserResponse;

/// Asks whose progress survives when the player links an account that already belongs to another user.
class DataSyncPopup : public PopupBase {
public:
    /// For a link that the server has refused as `AlreadyLinkedAccount`.
    static void Open(int loginType, const std::string& accountId, const std::string& name);

    void SyncLocalData() { ForceLink(Keep::Device); }
    void SyncServerData() { ForceLink(Keep::Account); }

private:
    /// The values are the link types on the wire.
    enum class Keep { Device, Account };

    void Bind(Binder& scene) override;
    void ForceLink(Keep keep);
    void OnLinked(const LinkUserResponse& reply);
    void OnDownloaded();
};

} // namespace game
