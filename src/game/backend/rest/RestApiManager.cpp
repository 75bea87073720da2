/*
 * Numbers each request, keeps it in `requestPool` and drops it only when its completion reports
 * success, so a failed one stays there with its callbacks until `ReConnect` sends it again.
 * Control runs from `SendRequest` or `UploadImage` through `Enqueue` and `Transmit` to `Finish`,
 * which calls the completion. For server methods that completion reads the envelope through
 * `GetResponse` and then the model out of its data.
 */
#include "game/backend/rest/RestApiManager.h"

#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(RestApiManager);

namespace {

using engine::HttpReply;
using engine::HttpRequest;

constexpr float TIMEOUT_SECONDS = 60;

RequestState StateOf(const HttpReply& reply) {
    switch (reply.outcome) {
        case HttpReply::Outcome::Finished: return RequestState::Finished;
        case HttpReply::Outcome::Aborted: return RequestState::Aborted;
        case HttpReply::Outcome::ConnectionTimedOut: return RequestState::ConnectionTimedOut;
        case HttpReply::Outcome::TimedOut: return RequestState::TimedOut;
        default: return RequestState::Error;
    }
}

} // namespace

std::string RestApiManager::GetURL(const Parameters& parameters) {
    return RESTApiService::GetBaseURL() + parameters.Query();
}

// `parameters` must hold "methodName", which `at` demands. With the address "x/", the method "a.b"
// and one more parameter, a Get gives "x/a.b?" and that parameter, a Post just "x/a.b".
std::string RestApiManager::CreateURL(const std::string& apiUrl, const Parameters& parameters,
                                      HttpRequest::Method method) {
    Parameters rest;
    for (const auto& [key, value] : parameters.All())
        if (key != "methodName")
            rest.Add(key, value);
    const std::string url = apiUrl + parameters.All().at("methodName");
    return method == HttpRequest::Method::Get ? url + '?' + rest.Query() : url;
}

void RestApiManager::SendRequest(HttpRequest::Method method, const Parameters& parameters, Completion complete) {
    Log::Print("Request Url -> {}", GetURL(parameters.Masked()));
    // A Get carries its parameters in the address, while a Post goes to the base address and sends
    // them as form fields.
    HttpRequest request{.url = GetURL(method == HttpRequest::Method::Get ? parameters : Parameters()),
                        .method = method};
    if (method == HttpRequest::Method::Post)
        request.form.assign(parameters.All().begin(), parameters.All().end());
    Enqueue(std::move(request), std::move(complete));
}

void RestApiManager::UploadImage(const std::string& url, std::string png, Handler<ResponseMessage> success,
                                 Handler<ResponseMessage> failure) {
    if (url.empty() || png.empty())
        return;
    const auto complete = [success, failure](ResponseMessage outcome, const HttpReply& reply) {
        outcome.responseCode = reply.status;
        outcome.isError = !reply.IsSuccess();
        if (outcome.isError) {
            outcome.infoMessage = "Request Failed";
            ShowErrorNotification(outcome);
        }
        (outcome.isError ? failure : success)(outcome);
        // False keeps the request and its image in the pool, so `ReConnect` uploads it again.
        return !outcome.isError;
    };
    Enqueue({.url = url, .method = HttpRequest::Method::Put, .body = std::move(png)}, complete);
}

void RestApiManager::Enqueue(HttpRequest request, Completion complete) {
    request.timeoutSeconds = request.connectTimeoutSeconds = TIMEOUT_SECONDS;
    // Raising the number first makes the first request 1. The entry has to be in the pool before
    // `Transmit` looks it up.
    requestPool[++lastNumber] = {std::move(request), std::move(complete)};
    Transmit(lastNumber);
}

void RestApiManager::Transmit(int number) {
    Pending& pending = requestPool.at(number);
    // The reply remembers its attempt. After one resend the entry holds 2, so a late reply to
    // attempt 1 is dropped, as is a reply whose request has already been erased.
    const auto onReply = [this, number, attempt = ++pending.attempt](const HttpReply& reply) {
        const auto found = requestPool.find(number);
        if (found != requestPool.end() && found->second.attempt == attempt)
            Finish(number, reply);
    };
    pending.transfer = engine::Http::Send(pending.request, {this, onReply});
}

void RestApiManager::Finish(int number, const HttpReply& reply) {
    Log::Print("[RestApiManager] ::: Response : {}", reply.error.empty() ? MaskedReply(reply.body) : reply.error);
    // The completion lives inside the pool entry, so the entry may go only after it has returned.
    // Requests that a callback sends meanwhile do not move the entry, since a map keeps its
    // elements in place.
    if (requestPool.at(number).complete({.State = StateOf(reply), .lastRequest = number}, reply))
        requestPool.erase(number);
}

engine::Json RestApiManager::GetResponse(const HttpReply& reply, ResponseMessage& outcome) {
    if (outcome.State != RequestState::Finished || reply.body.empty()) {
        outcome.isError = true;
        outcome.infoMessage = "Some issue with response.";
        return nullptr;
    }
    const engine::Result<ResponseData> envelope = engine::ParseJson<ResponseData>(reply.body);
    if (!envelope) {
        MarkUnreadable(outcome, envelope.Error());
        return nullptr;
    }
    outcome.isError = !envelope->IsSuccess();
    outcome.responseCode = envelope->responseCode;
    outcome.infoMessage = envelope->responseInfo;
    if (outcome.isError)
        ShowErrorNotification(outcome);
    // The data is returned even when the envelope reports a failure, so the failure callback can
    // get a filled model too.
    return envelope->responseMsg;
}

// Also runs when the envelope was readable but its data does not fit the model. It then replaces
// the code and message already stored, and a reply that counted as a success goes to the failure
// callback.
void RestApiManager::MarkUnreadable(ResponseMessage& outcome, std::string_view reason) {
    Log::PrintWarning("Exception Caught SERVER API -> {}", reason);
    outcome.isError = true;
    outcome.responseCode = 0;
    outcome.infoMessage.clear();
}

// Only writes to the log. Codes up to 200 pass silently, as do 202, 222 and 234; 404, for example,
// is logged.
void RestApiManager::ShowErrorNotification(const ResponseMessage& reply) {
    const int code = reply.responseCode;
    if (code > 200 && code != 202 && code != 222 && code != 234)
        Log::Print("Error: {}", reply.infoMessage);
}

// Waiting for the next step lets a callback call this while `Finish` is still using the pool.
void RestApiManager::ReConnect() {
    engine::CallNextStep({this, &RestApiManager::ResendAll});
}

void RestApiManager::ResendAll() {
    for (const auto& [number, pending] : requestPool) {
        // The pool also holds requests that are still under way; their old transfer is given up
        // before the new one starts.
        engine::Http::Abort(pending.transfer);
        Transmit(number);
    }
}

} // namespace game
