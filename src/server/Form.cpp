#include "server/Form.h"

#include <algorithm>
#include <cctype>

namespace server::form {

namespace {

constexpr std::string_view END_OF_LINE = "\r\n";
constexpr std::string_view SPACES = " \t";

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(SPACES);
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(SPACES) - start + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<std::string> Decoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            decoded += ' ';
        } else if (text[at] != '%') {
            decoded += text[at];
        } else {
            const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
            const int low = high < 0 ? -1 : HexDigit(text[at + 2]);
            if (low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    return decoded;
}

/// The part of a header's value before its first ';', such as "form-data" or "multipart/form-data".
std::string_view TypeOf(std::string_view value) {
    return Trimmed(value.substr(0, value.find(';')));
}

/// The value of a `; name=value` parameter after the type, which may be a quoted string with backslash escapes.
/// Empty when it is not there; nothing at all when the parameters are malformed.
std::optional<std::string> Parameter(std::string_view value, std::string_view wanted) {
    std::string found;
    std::size_t at = value.find(';');
    while (at != std::string_view::npos && at < value.size()) {
        ++at; // past the ';'
        const auto equals = value.find('=', at);
        if (equals == std::string_view::npos)
            return Trimmed(value.substr(at)).empty() ? std::optional{found} : std::nullopt;
        const auto name = Trimmed(value.substr(at, equals - at));
        at = value.find_first_not_of(SPACES, equals + 1);
        std::string text;
        if (at != std::string_view::npos && value[at] == '"') {
            for (++at;; ++at) {
                if (at >= value.size())
                    return std::nullopt;
                if (value[at] == '"')
                    break;
                if (value[at] == '\\' && ++at >= value.size())
                    return std::nullopt;
                text += value[at];
            }
            at = value.find_first_not_of(SPACES, at + 1);
            if (at != std::string_view::npos && value[at] != ';')
                return std::nullopt;
        } else {
            const auto end = std::min(value.find(';', equals), value.size());
            text = Trimmed(value.substr(equals + 1, end - equals - 1));
            at = end;
        }
        if (name.empty())
            return std::nullopt;
        if (SameName(name, wanted) && found.empty())
            found = std::move(text);
    }
    return found;
}

/// The name in a part's head, or nothing when the part names none.
std::optional<std::string> NameOfPart(std::string_view head) {
    for (std::size_t start = 0; start < head.size();) {
        const auto stop = std::min(head.find(END_OF_LINE, start), head.size());
        const auto line = head.substr(start, stop - start);
        start = stop + END_OF_LINE.size();
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        if (!SameName(Trimmed(line.substr(0, colon)), "content-disposition"))
            continue;
        const auto value = line.substr(colon + 1);
        if (!SameName(TypeOf(value), "form-data"))
            return std::nullopt;
        auto name = Parameter(value, "name");
        return name && !name->empty() ? name : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool AddUrlEncoded(std::string_view text, Fields& fields) {
    for (std::size_t start = 0; start <= text.size();) {
        const auto stop = std::min(text.find('&', start), text.size());
        const auto pair = text.substr(start, stop - start);
        start = stop + 1;
        if (pair.empty())
            continue;
        const auto equals = pair.find('=');
        auto name = Decoded(pair.substr(0, equals));
        auto value = Decoded(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
        if (!name || !value)
            return false;
        fields.emplace(std::move(*name), std::move(*value));
    }
    return true;
}

bool AddMultipart(std::string_view body, std::string_view boundary, Fields& fields) {
    if (boundary.empty())
        return false;
    const std::string delimiter = "\r\n--" + std::string(boundary);
    const auto dashBoundary = std::string_view(delimiter).substr(END_OF_LINE.size());
    // The first delimiter may start the body, without the line end before it; whatever comes before it is ignored.
    std::size_t at = 0;
    if (body.starts_with(dashBoundary))
        at = dashBoundary.size();
    else if (const auto found = body.find(delimiter); found != std::string_view::npos)
        at = found + delimiter.size();
    else
        return false;
    Fields parts;
    for (;;) {
        // After each delimiter: "--" for the last, or else (perhaps after spaces) the line end before a part.
        if (body.substr(at).starts_with("--")) {
            for (auto& part : parts)
                fields.insert(std::move(part));
            return true;
        }
        at = std::min(body.find_first_not_of(SPACES, at), body.size());
        if (!body.substr(at).starts_with(END_OF_LINE))
            return false;
        at += END_OF_LINE.size();
        // A head of one line or more, a blank line, and the content up to the next delimiter; the line end before
        // that belongs to the delimiter.
        const auto endOfHead = body.find("\r\n\r\n", at);
        if (endOfHead == std::string_view::npos || body.find(delimiter, at) < endOfHead)
            return false;
        auto name = NameOfPart(body.substr(at, endOfHead - at));
        const auto end = body.find(delimiter, endOfHead + END_OF_LINE.size());
        if (!name || end == std::string_view::npos)
            return false;
        // Where the delimiter follows the head at once, the part is empty.
        const auto content = std::min(endOfHead + 2 * END_OF_LINE.size(), end);
        parts.emplace(std::move(*name), std::string(body.substr(content, end - content)));
        at = end + delimiter.size();
    }
}

std::optional<Fields> FieldsOf(std::string_view target, std::string_view contentType, std::string_view body) {
    Fields fields;
    const auto type = TypeOf(contentType);
    if (SameName(type, "application/x-www-form-urlencoded")) {
        if (!AddUrlEncoded(body, fields))
            return std::nullopt;
    } else if (SameName(type, "multipart/form-data")) {
        const auto boundary = Parameter(contentType, "boundary");
        if (!boundary || !AddMultipart(body, *boundary, fields))
            return std::nullopt;
    }
    const auto query = target.find('?');
    if (query != std::string_view::npos && !AddUrlEncoded(target.substr(query + 1), fields))
        return std::nullopt;
    return fields;
}

} // namespace server::form
