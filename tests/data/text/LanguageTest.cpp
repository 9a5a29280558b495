/*
 * Checks how `GetText` fills placeholders and what it gives for an unknown key or language, and
 * that the English and Korean texts agree in their placeholders. The selected language stays in
 * force between calls, so the order of steps in the first test matters.
 */
#include <gtest/gtest.h>

#include "data/text/LanguageData1.h"

namespace dusk {
namespace {

TEST(Language, FillsPlaceholdersAndFallsBack) {
    EXPECT_EQ(LanguageData1::GetText("label_you_got_gold1_money1", {"5", "700"}), "You've got 5 gold and 700 cash.");
    // Placeholders are filled one number after the other. The first value brings in a {0}, which
    // stays, and a {1}, which the second value then fills.
    EXPECT_EQ(LanguageData1::GetText("button_pay_gold_0", {"{0}{1}", "x"}), "Pay Gold {0}x");
    EXPECT_EQ(LanguageData1::GetText("no such {0}", {"key"}), "no such {0}");

    LanguageData1::SelectLanguage(LanguageData1::kKorean);
    EXPECT_EQ(LanguageData1::GetText("label_you_got_gold1_money1", {"5", "700"}), " 5 골드, 700 캐쉬 지급 완료");
    // Shorter than the English: the Korean invitation does not speak of turning sign-in off in the options.
    EXPECT_EQ(LanguageData1::GetText("label_gpgs_sign_in1"), "점수를 랭킹에 올리려면\nGoogle Play에 로그인하세요.");
    // There is no language 5, so the English text is used.
    LanguageData1::SelectLanguage(5);
    EXPECT_EQ(LanguageData1::GetText("button_confirm"), "Confirm");
}

TEST(Language, EveryTextHasAKoreanOneWithTheSamePlaceholders) {
    for (const auto& [key, item] : LanguageData1::items()) {
        const std::string& english = item.m_text.at(LanguageData1::kEnglish);
        const std::string& korean = item.m_text.at(LanguageData1::kKorean);
        // A text may be empty only if it is so in both languages.
        EXPECT_EQ(english.empty(), korean.empty()) << key;
        for (const char* mark : {"{0}", "{1}"}) {
            EXPECT_EQ(english.find(mark) == english.npos, korean.find(mark) == korean.npos) << key;
        }
    }
}

}  // namespace
}  // namespace dusk
