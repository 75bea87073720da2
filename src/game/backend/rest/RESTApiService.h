#pragma once

#include "game/Engine.h"
#include "game/backend/rest/Parameters.h"
#include "game/backend/rest/ResponseMessage.h"

namespace game {

/// The second way to the server: quick GET requests whose failures are shown to the player, and which answer an
/// invalid token with a new sign-in in place of either callback.
class RESTApiService {
public:
    using Failure = Callback<BadRequestType>;

    /// Asks the sign-in flow for a new login: its type, the account's id and its name.
    static inline Event<int, const std::string&, const std::string&> onRetryLogin;
    /// From the start of a re-login until its reply.
    static inline Global<bool> isPendingLogin;

    template <class T>
    static void Request(const Parameters& parameters, Callback<const T&> success, Failure failure) {
        Send(parameters, Reader(success), failure, false);
    }
    /// Success gets the whole reply text. A refusal by the server is only shown, and calls neither callback.
    static void Request(const Parameters& parameters, Callback<const std::string&> success, Failure failure);
    /// A form POST that shows no failure.
    template <class T>
    static void SendRequestByPost(const Parameters& parameters, Callback<const T&> success, Failure failure) {
        Post(parameters, Reader(success), failure);
    }

    static void InvalidLogin();
    /// Signs in again as the same player; the profile stays as it is.
    static void RetryLogin();
    /// Signs out to the profile of a new player.
    static void ClearUserData();

    /// The endpoint of every request, up to where the first parameter begins.
    static std::string GetBaseURL();

private:
    /// Takes a successful reply, and returns false if it cannot be read.
    using Accept = std::function<bool(const ResponseData& envelope, const std::string& text)>;

    template <class T>
    static Accept Reader(Callback<const T&> success) {
        return [success](const ResponseData& envelope, const std::string&) {
            const engine::Result<T> model = engine::FromJson<T>(envelope.responseMsg);
            if (model)
                success(*model);
            return static_cast<bool>(model);
        };
    }
    static void Send(const Parameters& parameters, Accept accept, Failure failure, bool raw);
    static void Post(const Parameters& parameters, Accept accept, Failure failure);
    static void HandleReply(const std::string& text, const Accept& accept, const Failure& failure, bool raw);
};

} // namespace game
