/*
 * Scrambles and restores codes over the alphabet from the settings, filters and draws texts, and
 * draws distinct numbers. Both scrambler directions share the same shifting helpers and differ in
 * the alphabet's direction and the order of the steps.
 */
#include "data/saves/Functions1.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "data/saves/SerialData1.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"

namespace dusk {
namespace {

constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string ForwardAlphabet() {
    std::string alphabet = Settings::Text("promo.alphabet");
    std::string sorted = alphabet;
    std::ranges::sort(sorted);
    std::string expected(kLettersAndDigits);
    std::ranges::sort(expected);
    // Comparing sorted copies catches a missing, repeated or foreign character alike, whatever the
    // order of the setting, and the order itself is returned untouched.
    if (sorted != expected) {
        throw FatalError("The setting promo.alphabet must hold each of A-Z, a-z and 0-9 exactly once");
    }
    return alphabet;
}

// A character that the alphabet lacks counts as lying just before it.
void Shift(char& character, int steps, const std::string& alphabet) {
    const size_t found = alphabet.find(character);
    const int index = found == std::string::npos ? -1 : int(found);
    // Wraps around the end: of 62 characters, the one at index 61 moved by 2 becomes the one at
    // index 1.
    character = alphabet.at((index + steps) % std::ssize(alphabet));
}

void ShiftAll(std::string& text, const std::string& alphabet) {
    for (char& character : text) Shift(character, 2, alphabet);
}

void ShiftAtSeeds(std::string& text, const std::vector<int>& seeds, const std::string& alphabet) {
    if (text.empty()) throw std::invalid_argument("There is no text to scramble");
    for (const int seed : seeds) {
        // In a text of 10 characters, seed 13 gives place 3 and a shift of 9. Seed -3 gives place
        // -3, which at() refuses by throwing.
        const int place = seed % int(text.size());
        Shift(text.at(place), place * place, alphabet);
    }
}

}  // namespace

void Functions1::CheckAlphabet() { ForwardAlphabet(); }

std::string Functions1::GetRandomString(int length) { return SerialData1::GetRandomString(length); }

std::string Functions1::TrasX1(std::string str, const std::vector<int>& seed) {
    const std::string alphabet = ForwardAlphabet();
    ShiftAll(str, alphabet);
    ShiftAtSeeds(str, seed, alphabet);
    return str;
}

// A step forward in the reversed alphabet is a step back in the forward one.
std::string Functions1::DTrasX1(std::string str, std::vector<int>& seed) {
    std::string alphabet = ForwardAlphabet();
    std::ranges::reverse(alphabet);
    std::ranges::reverse(seed);
    // Places depend on the seed and the length alone, so the same characters are hit as in TrasX1.
    // Index 5 is index 56 in the reversed alphabet; 2 steps on is 58, which is index 3 going
    // forward.
    ShiftAtSeeds(str, seed, alphabet);
    ShiftAll(str, alphabet);
    return str;
}

std::string Functions1::RemoveSpecialChars(std::string_view input) {
    std::string kept;
    for (const char c : input) {
        // Plain byte ranges, so each byte of a multi-byte UTF-8 character is dropped too.
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) kept += c;
    }
    return kept;
}

std::vector<int> Functions1::SuffleRandomInt(int startNum, int endNum, int count, bool isSort) {
    // Both ends count, so 3 to 7 offers 5 numbers. A reversed range offers none, and then only a
    // count of 0 passes.
    const int available = std::max(endNum - startNum + 1, 0);
    if (count < 0 || count > available) {
        throw std::invalid_argument(fmt::format("Cannot draw {} numbers from {} to {}", count, startNum, endNum));
    }

    std::vector<int> numbers(available);
    std::iota(numbers.begin(), numbers.end(), startNum);
    // A shuffle that stops after count places: each step draws from the numbers not yet fixed, so
    // none can come up twice.
    for (int i = 0; i < count; ++i) std::swap(numbers[i], numbers[Random::Int(i, available - 1)]);
    numbers.resize(count);
    if (isSort) std::ranges::sort(numbers);
    return numbers;
}

}  // namespace dusk
