#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dusk {

class Driver;

// Spends the player's earnings by taps, as a sensible player would. Money is saved for the next new gun or recruit;
// gold goes on upgrades, armour and grenades; after a defeat the savings go on upgrades too.
class Shopper {
public:
    // The price of all that the player could still buy: every gun and member not owned, every upgrade step not bought,
    // of those owned or not, and armour up to kArmourCounted. Money where it is sold for money, else gold.
    struct Lack {
        int money = 0;
        int gold = 0;
    };
    static constexpr int kArmourCounted = 1000;  // ten layers: the armour has no cap of its own

    explicit Shopper(Driver& driver) : driver_(driver) {}

    static Lack Lacking();

    // From the phase list and back to it. Gives a word or two for each purchase.
    std::vector<std::string> Visit(bool isAfterDefeat);

private:
    struct Offer {
        std::string label;
        std::string tab, row;
        bool isUpgrade = false;
        int money = 0;  // 0: not sold for money
        int gold = 0;
        int level = 0;  // from which it is on sale
    };
    struct Purchase {
        Offer offer;
        bool isInGold = false;
    };

    static std::optional<Offer> NextNovelty();
    static std::vector<Offer> Improvements();
    static std::optional<Purchase> Choose(bool isAfterDefeat);

    void Buy(const Purchase& purchase);
    void HandOutGuns();
    void Tap(const std::string& target);

    Driver& driver_;
};

}  // namespace dusk
