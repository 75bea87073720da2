#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

namespace engine {

/// One request on the wire, from when it joins the multi handle until it is destroyed.
class Transfer {
public:
    /// The request must outlive the transfer.
    Transfer(CURLM* multi, const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    CURL* Handle() const { return easy; }
    HttpReply TakeReply(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    void AttachBody(const HttpRequest& request);

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes;
};

} // namespace engine
