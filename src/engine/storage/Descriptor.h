#pragma once

#include <utility>

namespace engine {

/// An open file of the system's, closed when its owner goes, whatever ends it.
class Descriptor {
public:
    Descriptor() noexcept = default;
    /// Takes `number`, which may be -1 for a file that could not be opened.
    explicit Descriptor(int number) noexcept : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            number = std::exchange(other.number, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }

    int Number() const noexcept { return number; }
    bool IsOpen() const noexcept { return number >= 0; }
    void Close() noexcept;

private:
    int number = -1;
};

} // namespace engine
