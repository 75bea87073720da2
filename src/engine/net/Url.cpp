/*
 * Percent-encodes text, and finds the host of an address with curl's own URL parser. IsWebUrl
 * rests on UrlHost, which gives an empty host for whatever does not parse or is neither http nor
 * https.
 */
#include "engine/net/Url.h"

#include "engine/base/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine {

namespace {

std::string PartOf(CURLU* url, CURLUPart which) {
    // Stays null if the part is missing, which curl_free accepts. Otherwise curl allocated it, so
    // it is copied before it is freed.
    char* part = nullptr;
    const std::string text = curl_url_get(url, which, &part, 0) == CURLUE_OK ? part : "";
    curl_free(part);
    return ToLower(text);
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte: a two-byte UTF-8 "é" becomes %C3%A9. The cast keeps bytes above 127 from
    // being formatted as negative numbers.
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

bool IsWebUrl(std::string_view url) {
    return !UrlHost(url).empty();
}

std::string UrlHost(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Without flags curl refuses an address that lacks a scheme, such as "example.com".
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return {};
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? PartOf(parsed.get(), CURLUPART_HOST) : "";
}

} // namespace engine
