#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// The interface texts in English and Korean. A new text is one more row in TextTable.cpp.
class LanguageData1 {
public:
    static constexpr int kEnglish = 10;
    static constexpr int kKorean = 23;

    struct Item {
        std::string m_key;
        std::map<int, std::string> m_text;  // by language
    };
    using Items = std::map<std::string, Item, std::less<>>;

    static inline int currLanguage = kEnglish;

    // The text of the key with "{0}", "{1}", ... replaced from `val`. An unknown key gives itself, and a language
    // without texts gives English.
    static std::string GetText(std::string_view key, const std::vector<std::string>& val = {});
    static void SelectLanguage(int index) { currLanguage = index; }

    // The number of the system's language.
    static int OfSystem();

    static const Items& items();

private:
    static void Setdata();
    static void Add(const std::string& key, const std::string& text1, const std::string& text2);

    static inline Items m_items;
};

}  // namespace dusk
