#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server::form {

/// The same as `Call::Fields`.
using Fields = std::map<std::string, std::string, std::less<>>;

/// The fields of a request: those of its target's query string, and those of its body when its Content-Type is
/// `application/x-www-form-urlencoded` or `multipart/form-data`; any other body is not read. A field named more than
/// once keeps its first value, and the body's come before the query's. Empty when any of them is malformed.
std::optional<Fields> FieldsOf(std::string_view target, std::string_view contentType, std::string_view body);

/// Adds the fields of `name=value&...`, percent-decoded with '+' for a space, to those that are not there yet. False
/// for a percent sign without two hexadecimal digits after it.
bool AddUrlEncoded(std::string_view text, Fields& fields);

/// Adds the parts of a multipart body, each by the name in its `Content-Disposition`, to those that are not there yet.
/// False unless the body is a series of parts between `--boundary` lines, ended by `--boundary--`.
bool AddMultipart(std::string_view body, std::string_view boundary, Fields& fields);

} // namespace server::form
