#pragma once

#include "game/backend/rest/RestApiManager.h"

namespace game {

/// The base of the feature modules. Their events are one-shot: add handlers, then call the operation. A reply runs
/// and removes the handlers of its outcome; those of the other outcome stay for a later reply.
class BaseHandler {
public:
    template <class T>
    using OneShot = Event<const T&>;

protected:
    template <class... Args>
    static Callback<Args...> Fire(Event<Args...>& event) {
        return Callback<Args...>::Unowned([&event](Args... args) { event.RaiseAndClear(args...); });
    }
    /// For a reply that calls itself a success but is of no use.
    template <class T>
    static T AsFailure(const T& reply) {
        T failure{};
        static_cast<ResponseMessage&>(failure) = {
            .isError = true, .State = reply.State, .lastRequest = reply.lastRequest};
        return failure;
    }
    template <class T>
    static void Get(const Parameters& parameters, OneShot<T>& success, OneShot<T>& failure) {
        RestApiManager::GetInstance()->CreateRequestGet<T>(parameters, Fire(success), Fire(failure));
    }
    template <class T>
    static void Post(const Parameters& parameters, OneShot<T>& success, OneShot<T>& failure) {
        RestApiManager::GetInstance()->CreateRequestPost<T>(parameters, Fire(success), Fire(failure));
    }
};

/// A request that carries its own callbacks: `Create...Request().OnSuccess(...).OnFailure(...).RequestPost()`.
template <class T>
class PreparedRequest {
public:
    explicit PreparedRequest(Parameters parameters) : parameters(std::move(parameters)) {}

    PreparedRequest& OnSuccess(Callback<const T&> callback) {
        success = std::move(callback);
        return *this;
    }
    PreparedRequest& OnFailure(Callback<const T&> callback) {
        failure = std::move(callback);
        return *this;
    }
    /// As a GET.
    void SendRequest() const { RestApiManager::GetInstance()->CreateRequestGet<T>(parameters, success, failure); }
    void RequestPost() const { RestApiManager::GetInstance()->CreateRequestPost<T>(parameters, success, failure); }

private:
    Parameters parameters;
    Callback<const T&> success, failure;
};

} // namespace game
