#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes all but letters, digits and "-._~"; a space becomes %20.
std::string UrlEncode(std::string_view text);
/// Whether this is a well-formed http or https address.
bool IsWebUrl(std::string_view url);
/// In lower case; empty unless `IsWebUrl`.
std::string UrlHost(std::string_view url);

} // namespace engine
