#pragma once

#include <cstdint>

namespace dusk {

// Uniform draws that are the same on every machine for one seed. Either end may come, and they may be in any order.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    int Int(int a, int b);
    float Float(float a, float b);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The game's own draws, seeded by the host. What is only for show (particles, scenery) keeps a stream of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream_ = RandomStream(seed); }
    static int Int(int a, int b) { return stream_.Int(a, b); }
    static float Float(float a, float b) { return stream_.Float(a, b); }
    // One entry of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list.at(Int(0, int(list.size()) - 1));
    }

private:
    static inline RandomStream stream_{1};
};

}  // namespace dusk
