#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

class Functions1 {
public:
    // Keeps only 0-9, a-z and A-Z.
    static std::string RemoveSpecialChars(std::string_view input);

    // `count` distinct integers from startNum to endNum, both included. Throws when the range holds fewer.
    static std::vector<int> SuffleRandomInt(int startNum, int endNum, int count, bool isSort);
};

}  // namespace dusk
