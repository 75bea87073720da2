#include "engine/storage/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

/// Builds a `Json` from the parser's events.
class JsonParser final : public nlohmann::json_sax<nlohmann::json> {
public:
    Result<Json> Parse(std::string_view text) {
        if (!nlohmann::json::sax_parse(text, this))
            return Failure{error};
        return std::move(root);
    }

    /// Whether the text failed on a number beyond what a double holds.
    bool IsOutOfRange() const { return isOutOfRange; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(std::string& name) override {
        open.back().Append(std::move(name), nullptr);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& problem) override {
        isOutOfRange = problem.id == NUMBER_OVERFLOW;
        std::string_view reason = problem.what();
        reason.remove_prefix(reason.find("] ") + 2);
        // The library goes on to quote the input, which may hold a secret.
        error = reason.substr(0, reason.find("; last read"));
        return false;
    }

private:
    /// Keeps a hostile document from overflowing the stack of whoever walks it.
    static constexpr std::size_t MAX_DEPTH = 64;
    /// The library's error for a number beyond a double's range.
    static constexpr int NUMBER_OVERFLOW = 406;

    bool Put(Json value) {
        if (open.empty())
            root = std::move(value);
        else if (open.back().IsArray())
            open.back().Add(std::move(value));
        else
            open.back().members.back().second = std::move(value);
        return true;
    }
    bool Open(Json container) {
        if (open.size() == MAX_DEPTH) {
            error = "nested too deeply";
            return false;
        }
        open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    Json root;
    std::vector<Json> open;
    std::string error;
    bool isOutOfRange = false;
};

namespace {

/// A copy of `text` in which each number beyond a double's range, such as 1e999, is 1e308 of its sign instead, which
/// is as large as any field reads, written in its place with blanks after it: no number beyond the range is shorter.
std::string WithNumbersInRange(std::string_view text) {
    std::string mended(text);
    bool isInString = false;
    for (std::size_t at = 0; at < mended.size(); ++at) {
        const char c = mended[at];
        if (isInString) {
            at += c == '\\';
            isInString = c != '"';
            continue;
        }
        isInString = c == '"';
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        const std::size_t end = std::min(mended.find_first_not_of("+-.0123456789eE", at), mended.size());
        const std::string number = mended.substr(at, end - at);
        // As the parser reads it, in the "C" locale, which the game never changes.
        char* read = nullptr;
        const double value = std::strtod(number.c_str(), &read);
        if (std::isinf(value) && read == number.c_str() + number.size()) {
            const std::string_view large = value < 0 ? "-1e308" : "1e308";
            mended.replace(at, number.size(), std::string(large) + std::string(number.size() - large.size(), ' '));
        }
        at = end - 1;
    }
    return mended;
}

} // namespace

Result<Json> Json::Parse(std::string_view text) {
    JsonParser parser;
    Result<Json> json = parser.Parse(text);
    // A number that no double holds, as a damaged or edited file may have, costs only the field that holds it, which
    // then reads it as too large.
    if (!json && parser.IsOutOfRange())
        return JsonParser().Parse(WithNumbersInRange(text));
    return json;
}

} // namespace engine
