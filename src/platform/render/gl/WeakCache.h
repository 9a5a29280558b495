#pragma once

#include <memory>
#include <unordered_map>

namespace dusk::gl {

// The device's copies of shared data, each kept for as long as its original lives.
template <class Original, class Copy>
class WeakCache {
public:
    // `make` gives a std::unique_ptr<Copy>.
    template <class Make>
    Copy& Get(const std::shared_ptr<const Original>& original, Make make) {
        Entry& entry = entries_[original.get()];
        if (entry.original.expired()) entry = {original, make()};
        return *entry.copy;
    }

    bool Has(const std::shared_ptr<const Original>& original) const {
        const auto found = entries_.find(original.get());
        return found != entries_.end() && !found->second.original.expired();
    }

    void Sweep() {
        std::erase_if(entries_, [](const auto& item) { return item.second.original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Original*, Entry> entries_;
};

}  // namespace dusk::gl
