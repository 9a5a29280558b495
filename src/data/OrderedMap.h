#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

// A short table of pointers by text key that iterates in insertion order: `for (const auto& [key, value] : map)`.
template <class Pointer>
class OrderedMap {
public:
    void Add(std::string key, Pointer value) {
        if (IndexOf(key) < size()) throw std::invalid_argument("The key \"" + key + "\" is taken");
        entries_.emplace_back(std::move(key), std::move(value));
    }

    // Null for an unknown key.
    Pointer Find(std::string_view key) const {
        const size_t index = IndexOf(key);
        return index < size() ? ValueAt(index) : nullptr;
    }

    // Throws for an unknown key.
    const Pointer& At(std::string_view key) const {
        const size_t index = IndexOf(key);
        if (index == size()) throw std::out_of_range("Unknown key \"" + std::string(key) + "\"");
        return ValueAt(index);
    }

    // size() for an unknown key.
    size_t IndexOf(std::string_view key) const {
        size_t index = 0;
        while (index < size() && entries_[index].first != key) ++index;
        return index;
    }

    const Pointer& ValueAt(size_t index) const { return entries_.at(index).second; }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<std::string, Pointer>> entries_;
};

}  // namespace dusk
