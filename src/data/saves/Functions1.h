#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

class Functions1 {
public:
    // Keeps only 0-9, a-z and A-Z.
    static std::string RemoveSpecialChars(std::string_view input);

    // Letters and digits, from real entropy.
    static std::string GetRandomString(int length);
    // The scrambler that the promotional-code server shares, over the alphabet in the settings. DTrasX1 undoes TrasX1,
    // and leaves its seeds reversed. Both throw for an empty text or a seed that points outside it.
    static std::string TrasX1(std::string str, const std::vector<int>& seed);
    static std::string DTrasX1(std::string str, std::vector<int>& seed);
    // A FatalError that names the setting unless its alphabet holds each letter and digit exactly once. With a
    // character twice or one missing the server cannot undo the scrambling, and no code could be redeemed.
    static void CheckAlphabet();

    // `count` distinct integers from startNum to endNum, both included. Throws when the range holds fewer.
    static std::vector<int> SuffleRandomInt(int startNum, int endNum, int count, bool isSort);
};

}  // namespace dusk
