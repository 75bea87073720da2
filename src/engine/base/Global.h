#pragma once

#include <functional>
#include <utility>

namespace engine {

void AddGlobalReset(std::function<void()> reset);
/// Ends the application's lifetime and puts every `Global` back to its first value.
void ResetGlobals();

/// A process-wide value that is reset with the application, so that one process can launch the game twice.
/// A static `Ref` or `Event` needs no wrapper: both let go of what was destroyed.
template <class T>
class Global {
public:
    Global() : value() {
        AddGlobalReset([this] { value = T(); });
    }
    Global(const T& first) : value(first) {
        AddGlobalReset([this, first] { value = first; });
    }
    Global(const Global&) = delete;

    Global& operator=(const Global& other) { return *this = other.value; }
    Global& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

} // namespace engine
