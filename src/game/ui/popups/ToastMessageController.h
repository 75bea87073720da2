#pragma once

#include "game/Engine.h"

#include <deque>

namespace game {

class ToastMessage;

/// Shows one toast at a time; the others wait their turn. Texts are passed already localised.
class ToastMessageController : public Component {
public:
    static Ref<ToastMessageController> Instance() { return engine::FindSingleton<ToastMessageController>(); }

    /// A short figure, such as "+ 250", on one line.
    void ShowCoinToastMessage(std::string message) { Enqueue(coinToastMessage, std::move(message)); }
    /// A sentence about a purchase, wrapped inside the safe area.
    void ShowPurchaseMessage(std::string message) { Enqueue(purchaseToastMessage, std::move(message)); }
    void ShowMissionAndChallengeMessage(std::string message) { Enqueue(mcToastMessage, std::move(message)); }
    void ShowSorrikToastMessage() { Enqueue(sorrikIncomingToastMessage, {}); }
    void OnComplete() { _canShowNext = true; }

private:
    struct Request {
        Ref<ToastMessage> toast;
        std::string message;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnUpdate() override;
    void Enqueue(Ref<ToastMessage> toast, std::string message) {
        _toastMessageQueue.push_back({std::move(toast), std::move(message)});
    }

    Ref<ToastMessage> coinToastMessage, purchaseToastMessage, mcToastMessage, sorrikIncomingToastMessage;
    std::deque<Request> _toastMessageQueue;
    bool _canShowNext = true;
};

} // namespace game
