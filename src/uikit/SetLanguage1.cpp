/*
 * Looks up a key's text and writes it to the label when it differs from the last one written.
 */
#include "uikit/SetLanguage1.h"

#include "data/text/LanguageData1.h"
#include "platform/core/Strings.h"

namespace dusk {

Label& SetLanguage1::text1() {
    if (!m_text) m_text = object().Get<Label>();
    return *m_text;
}

void SetLanguage1::SetText() {
    std::string text = LanguageData1::GetText(key, m_vals);
    if (text == m_setText) return;
    m_setText = std::move(text);
    text1().text = m_setText;
}

void SetLanguage1::SetText(const std::string& newKey) {
    if (!Trim(newKey).empty()) key = newKey;
    SetText();
}

void SetLanguage1::ClearText() {
    // Emptied too, or the next SetText would find nothing changed and leave the label blank.
    m_setText.clear();
    text1().text.clear();
}

}  // namespace dusk
