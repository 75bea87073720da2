/*
 * Turns a request's text fields into checked values, and finds its catalogues and its place in the
 * local day. The field readers lead to Text, which throws a Refusal with the code for what is
 * wrong, so a caller never goes on with a bad value. The optional readers ask Has first.
 */
#include "server/Call.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace server {

bool Call::Has(std::string_view name) const {
    const auto found = fields.find(name);
    return found != fields.end() && !found->second.empty();
}

std::string Call::Text(std::string_view name, std::size_t maxLength) const {
    const auto found = fields.find(name);
    if (found == fields.end())
        throw Refusal{Code::ParameterMandatory, fmt::format("{} is mandatory", name)};
    if (found->second.empty())
        throw Refusal{Code::ParameterEmpty, fmt::format("{} must not be empty", name)};
    // Counted in bytes, not letters: a limit of 512 takes only 256 two-byte letters.
    if (found->second.size() > maxLength)
        throw Refusal{Code::InvalidString, fmt::format("{} is too long", name)};
    // It would be stored, and handed on to other players broken.
    if (!engine::IsUtf8(found->second))
        throw Refusal{Code::InvalidString, fmt::format("{} is not UTF-8 text", name)};
    return found->second;
}

std::string Call::OptionalText(std::string_view name, std::size_t maxLength) const {
    return Has(name) ? Text(name, maxLength) : "";
}

int Call::Int(std::string_view name, int min, int max) const {
    const std::optional<int> number = engine::ParseInt(Text(name));
    if (!number || *number < min || *number > max)
        throw Refusal{Code::InvalidInteger, fmt::format("{} must be a whole number from {} to {}", name, min, max)};
    return *number;
}

std::optional<int> Call::OptionalInt(std::string_view name, int min, int max) const {
    // A field that is there but malformed or out of range is still refused, not taken as absent.
    return Has(name) ? std::optional(Int(name, min, max)) : std::nullopt;
}

const Json& Call::Catalogue(std::string_view name) const {
    const auto found = catalogues.find(name);
    // Not a Refusal, so it carries no protocol code.
    if (found == catalogues.end())
        throw std::runtime_error(fmt::format("there is no catalogue \"{}\"", name));
    return found->second;
}

int Call::Today() const {
    return (LocalTime() - engine::DateTime()).Days();
}

int Call::SecondsUntilTomorrow() const {
    // Measured to the next local midnight: ten seconds before it gives 10.
    return static_cast<int>(LocalTime().Date().AddDays(1).EpochSeconds() - LocalTime().EpochSeconds());
}

} // namespace server
