#include "engine/storage/JsonValue.h"

#include <nlohmann/json.hpp>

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
        std::string_view reason = problem.what();
        reason.remove_prefix(reason.find("] ") + 2);
        // The library goes on to quote the input, which may hold a secret.
        error = reason.substr(0, reason.find("; last read"));
        return false;
    }

private:
    /// Keeps a hostile document from overflowing the stack of whoever walks it.
    static constexpr std::size_t MAX_DEPTH = 64;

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
};

Result<Json> Json::Parse(std::string_view text) {
    return JsonParser().Parse(text);
}

} // namespace engine
