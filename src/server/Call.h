#pragma once

#include "engine/dates/DateTime.h"
#include "server/Database.h"
#include "server/Settings.h"

#include <map>

namespace server {

enum class Code {
    Success = 1,
    MethodNotFound = 201,
    /// The game stays silent about this one, which suits a player who has not signed in yet.
    NotAuthenticated = 202,
    InvalidAuthToken = 204,
    ParameterMandatory = 207,
    ParameterEmpty = 208,
    InvalidBool = 209,
    InvalidInteger = 210,
    InvalidString = 211,
    GoogleIdMandatory = 228,
    InsufficientResource = 230,
    AlreadyLinkedAccount = 243,
    FacebookNotConnected = 249,
    PurchaseRefused = 257,
    NoSuchMatch = 261,
    RunEventEnded = 262,
    NotFound = 404,
    InternalError = 500,
};

/// Thrown by a method to answer with a failure code and undo all that it has changed.
struct Refusal {
    Code code;
    std::string info;
};

/// The files of assets/server/ by their bare names, and the game's own "characters" and "cities".
using Catalogues = std::map<std::string, Json, std::less<>>;

/// One request, inside its transaction. The readers refuse a missing or malformed field with the protocol's code;
/// to the optional ones an empty field is an absent one.
class Call {
public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    static constexpr int MAX_INT = std::numeric_limits<int>::max();
    static constexpr std::size_t SHORT_TEXT = 512;
    static constexpr std::size_t LONG_TEXT = 256 * 1024;

    Call(Database& db, const Settings& settings, const Catalogues& catalogues, Fields fields = {})
        : db(db), settings(settings), catalogues(catalogues), fields(std::move(fields)) {}

    bool Has(std::string_view name) const;
    std::string Text(std::string_view name, std::size_t maxLength = SHORT_TEXT) const;
    std::string OptionalText(std::string_view name, std::size_t maxLength = SHORT_TEXT) const;
    int Int(std::string_view name, int min = 0, int max = MAX_INT) const;
    std::optional<int> OptionalInt(std::string_view name, int min = 0, int max = MAX_INT) const;
    /// A field that holds JSON.
    template <class T>
    T Record(std::string_view name) const {
        engine::Result<T> record = engine::ParseJson<T>(Text(name, LONG_TEXT));
        if (!record)
            throw Refusal{Code::InvalidString, std::string(name) + ": " + record.Error()};
        return std::move(*record);
    }

    const Json& Catalogue(std::string_view name) const;
    template <class T>
    T Catalogue(std::string_view name) const {
        return *engine::FromJson<T>(Catalogue(name));
    }

    /// Seconds since 1970, UTC.
    std::int64_t Now() const { return utc.EpochSeconds(); }
    /// Days turn at the server's own midnight.
    engine::DateTime LocalTime() const { return utc + engine::WallClock::UtcOffset(); }
    int Today() const;
    int SecondsUntilTomorrow() const;

    Database& db;
    const Settings& settings;
    /// The authenticated caller, or 0.
    int userId = 0;
    /// For a failure that keeps the method's changes and carries its data.
    Code code = Code::Success;

private:
    const Catalogues& catalogues;
    Fields fields;
    engine::DateTime utc = engine::WallClock::UtcNow();
};

} // namespace server
