#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace game::rest {

/// Spare objects of a class and its subclasses. The capacity is only a first size.
template <class T>
class Pool {
public:
    explicit Pool(std::size_t capacity) { spares.reserve(capacity); }

    void Add(std::unique_ptr<T> object) {
        if (object)
            spares.push_back(std::move(object));
    }
    /// The latest spare, or a new object.
    std::unique_ptr<T> Get() { return spares.empty() ? std::make_unique<T>() : Take(spares.end() - 1); }
    /// The first spare of exactly this class, or a new one.
    template <std::derived_from<T> Exact>
    std::unique_ptr<T> Get() {
        const auto found = std::ranges::find_if(spares, [](const std::unique_ptr<T>& spare) {
            const T& object = *spare;
            return typeid(object) == typeid(Exact);
        });
        return found == spares.end() ? std::make_unique<Exact>() : Take(found);
    }
    void Dispose() { spares = Spares(); }

private:
    using Spares = std::vector<std::unique_ptr<T>>;

    std::unique_ptr<T> Take(typename Spares::iterator spare) {
        std::unique_ptr<T> object = std::move(*spare);
        spares.erase(spare);
        return object;
    }

    Spares spares;
};

} // namespace game::rest
