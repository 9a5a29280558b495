/*
 * Looks up interface texts and fills in their values. The table is built on first use, and the
 * language is chosen at each lookup, so a switch shows in the next text fetched.
 */
#include "data/text/LanguageData1.h"

#include <stdexcept>

#include "platform/core/Device.h"
#include "platform/core/Strings.h"

namespace dusk {

std::string LanguageData1::GetText(std::string_view key, const std::vector<std::string>& val) {
    const auto item = items().find(key);
    if (item == items().end()) return std::string(key);

    const std::map<int, std::string>& texts = item->second.m_text;
    // Add stores an English text with each item, so the fallback finds one.
    std::string text = texts.at(texts.contains(currLanguage) ? currLanguage : kEnglish);
    // With the values "3" and "10", "{0} of {1}" becomes "3 of 10". A placeholder without a value
    // stays in the text.
    for (size_t i = 0; i < val.size(); ++i) text = ReplaceAll(text, '{' + std::to_string(i) + '}', val[i]);
    return text;
}

int LanguageData1::OfSystem() { return Device::language == SystemLanguage::korean ? kKorean : kEnglish; }

const LanguageData1::Items& LanguageData1::items() {
    if (m_items.empty()) Setdata();
    return m_items;
}

void LanguageData1::Add(const std::string& key, const std::string& text1, const std::string& text2) {
    const bool isNew = m_items.try_emplace(key, Item{key, {{kEnglish, text1}, {kKorean, text2}}}).second;
    if (!isNew) throw std::invalid_argument("The text key \"" + key + "\" is listed twice");
}

}  // namespace dusk
