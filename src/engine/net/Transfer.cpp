/*
 * Carries one HTTP request on a curl easy handle that a shared multi handle drives. The
 * constructor sets every option and then joins the multi handle; curl passes reply bytes to
 * Receive as they come in, and TakeReply turns curl's final result into an HttpReply.
 */
#include "engine/net/Transfer.h"

#include "engine/net/Url.h"

namespace engine {

namespace {

constexpr long MAX_REDIRECTS = 5;

long Milliseconds(float seconds) {
    // 2.5 gives 2500. A result of 0 means no limit to CURLOPT_TIMEOUT_MS, and curl's built-in
    // default to CURLOPT_CONNECTTIMEOUT_MS.
    return static_cast<long>(seconds * 1000);
}

// Expects the host as UrlHost gives it: in lower case, with the brackets kept around an IPv6
// address.
bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

Transfer::Transfer(CURLM* multi, const HttpRequest& request) : multi(multi), maxBytes(request.maxReplyBytes) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // Curl hands this pointer back to Receive, so a transfer has to stay at one address.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (IsLoopback(UrlHost(request.url)))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");

    // A name with nothing after the colon removes a header that curl would add itself. With
    // "Expect: 100-continue" a larger upload would first wait for the server's consent.
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string& header : request.headers)
        headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    if (request.method != HttpRequest::Method::Get)
        AttachBody(request);
    curl_multi_add_handle(multi, easy);
}

Transfer::~Transfer() {
    // The easy handle leaves the multi handle and is cleaned up first, because until then it still
    // points to the form and the headers.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_mime_free(form);
    curl_slist_free_all(headers);
}

void Transfer::AttachBody(const HttpRequest& request) {
    // Either kind of body below makes curl send a POST; this replaces only the method's name.
    if (request.method == HttpRequest::Method::Put)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.form.empty()) {
        // The explicit size lets the body contain zero bytes. Curl keeps the pointer and copies
        // nothing, which is why the request must outlive the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        return;
    }
    form = curl_mime_init(easy);
    for (const auto& [name, value] : request.form) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
}

// Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which TakeReply words as a
// reply that is too large. With a limit of 100 and 90 bytes held, a piece of 10 is kept and a
// piece of 11 ends the transfer.
std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.body.size() + count > self.maxBytes)
        return 0;
    self.body.append(bytes, count);
    return count;
}

HttpReply Transfer::TakeReply(CURLcode result) {
    using Outcome = HttpReply::Outcome;
    // An HTTP error such as 404 is a finished transfer too. The body is moved out, so a second
    // call would not find it.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {Outcome::Finished, static_cast<int>(status), std::move(body)};
    }
    // If no request bytes went out, the time ran out while still connecting.
    if (result == CURLE_OPERATION_TIMEDOUT) {
        long bytesSent = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &bytesSent);
        return {.outcome = bytesSent > 0 ? Outcome::TimedOut : Outcome::ConnectionTimedOut, .error = "timed out"};
    }
    return {.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result)};
}

} // namespace engine
