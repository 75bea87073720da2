#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. Following a failed one throws that reason.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    const std::string& Error() const { return error; }

    T& operator*() { return value ? *value : throw std::runtime_error(error); }
    const T& operator*() const { return value ? *value : throw std::runtime_error(error); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T ValueOr(T fallback) const { return value ? *value : fallback; }

private:
    std::optional<T> value;
    std::string error;
};

} // namespace engine
