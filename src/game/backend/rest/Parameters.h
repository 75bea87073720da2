#pragma once

#include "engine/base/OrderedMap.h"

#include <fmt/format.h>

#include <string>

namespace game {

/// The parameters of one request, in the order in which they go out.
class Parameters {
public:
    using Entries = engine::OrderedMap<std::string, std::string>;

    /// Just "applicationKey".
    static Parameters Anonymous();
    /// "applicationKey", "user_id" and "access_token"; the last two also while signed out.
    static Parameters Identified();

    /// A key that is there already keeps its place. Enumerations go as their numbers.
    template <class T>
    Parameters& Add(const std::string& key, const T& value) {
        if constexpr (std::is_enum_v<T>)
            entries[key] = std::to_string(static_cast<int>(value));
        else
            entries[key] = fmt::to_string(value);
        return *this;
    }
    Parameters& Method(std::string_view name) { return Add("methodName", name); }

    const Entries& All() const { return entries; }
    /// "a=1&b=x%20y"
    std::string Query() const;
    /// A copy that is fit for a log.
    Parameters Masked() const;

private:
    Entries entries;
};

/// A reply as it may be logged: without the values of its secret members.
std::string MaskedReply(std::string_view body);

} // namespace game
