#pragma once

#include "engine/net/Http.h"
#include "game/Engine.h"
#include "game/backend/rest/Parameters.h"
#include "game/backend/rest/ResponseMessage.h"

#include <map>

namespace game {

/// Sends the feature modules' requests and turns each answer into a reply model for one of two callbacks.
/// It shows the player nothing.
class RestApiManager : public Component {
public:
    template <class T>
    using Handler = Callback<const T&>;

    static Ref<RestApiManager> GetInstance() { return engine::FindSingleton<RestApiManager>(); }

    template <class T>
    void CreateRequestGet(const Parameters& parameters, Handler<T> success, Handler<T> failure) {
        SendRequest(engine::HttpRequest::Method::Get, parameters, OnRequestFinished<T>(success, failure));
    }
    template <class T>
    void CreateRequestPost(const Parameters& parameters, Handler<T> success, Handler<T> failure) {
        SendRequest(engine::HttpRequest::Method::Post, parameters, OnRequestFinished<T>(success, failure));
    }
    /// Does nothing without an address or an image. The reply's code is the HTTP status.
    void UploadImage(const std::string& url, std::string png, Handler<ResponseMessage> success,
                     Handler<ResponseMessage> failure);

    /// In the next step, sends every request that has not succeeded yet once more.
    void ReConnect();
    int PendingCount() const { return static_cast<int>(requestPool.size()); }

    static std::string GetURL(const Parameters& parameters);
    /// The other form of address, with the method's name as the end of the path.
    static std::string CreateURL(const std::string& apiUrl, const Parameters& parameters,
                                 engine::HttpRequest::Method method);

private:
    /// Gets the outcome so far, and returns whether the request has succeeded.
    using Completion = std::function<bool(const ResponseMessage& outcome, const engine::HttpReply& reply)>;

    struct Pending {
        engine::HttpRequest request;
        Completion complete;
        engine::Http::RequestId transfer = 0;
        int attempt = 0;
    };

    template <class T>
    static Completion OnRequestFinished(Handler<T> success, Handler<T> failure) {
        return [=](ResponseMessage outcome, const engine::HttpReply& reply) {
            T model{};
            std::string error;
            if (!engine::ReadJson(GetResponse(reply, outcome), model, error)) {
                model = T{};
                MarkUnreadable(outcome, error);
            }
            static_cast<ResponseMessage&>(model) = outcome;
            (outcome.isError ? failure : success)(model);
            return !outcome.isError;
        };
    }
    /// Reads the envelope into `outcome` and returns its data.
    static engine::Json GetResponse(const engine::HttpReply& reply, ResponseMessage& outcome);
    static void MarkUnreadable(ResponseMessage& outcome, std::string_view reason);
    static void ShowErrorNotification(const ResponseMessage& reply);

    void SendRequest(engine::HttpRequest::Method method, const Parameters& parameters, Completion complete);
    void Enqueue(engine::HttpRequest request, Completion complete);
    void Transmit(int number);
    void Finish(int number, const engine::HttpReply& reply);
    void ResendAll();

    std::map<int, Pending> requestPool;
    int lastNumber = 0;
};

} // namespace game
