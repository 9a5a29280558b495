/*
 * Ties a button to its localised labels, its state pictures and one replaceable callback. Waking
 * finds the parts and makes the button usable, and Start then writes the first label and connects
 * the click.
 */
#include "uikit/ButtonBasic1.h"

namespace dusk::UI1 {
namespace {

void Relabel(SetLanguage1* label, std::string& keptKey, const std::string& textKey) {
    if (!label) return;
    // A new key wins, then the kept one, then the label's own, which is kept from then on.
    if (!textKey.empty()) keptKey = textKey;
    if (keptKey.empty()) keptKey = label->key;
    label->SetText(keptKey);
}

}  // namespace

void ButtonBasic1::Wake() {
    if (!m_button) m_button = object().Get<Button>();
    if (!m_btnVal1) m_btnVal1 = object().Get<ButtonVal1>();
    set_isEnabled(true);
    set_isLocked(true);
}

void ButtonBasic1::Start() {
    SetLable("");
    // Reads _onClcik at the click, so OnClick may be called after Start.
    m_button->onClick.Add({this, [this] { _onClcik(); }});
}

void ButtonBasic1::set_isEnabled(bool value) {
    _isEnabled = value;
    ShowPart(m_imgDisabled1, !value);
    m_button->interactable = value;
}

void ButtonBasic1::set_isLocked(bool value) {
    _isLocked = value;
    ShowPart(m_imgLocked1, !value);
    m_button->interactable = value;
}

void ButtonBasic1::SetLable(const std::string& textKey) { Relabel(m_label1, m_labelKey1, textKey); }

void ButtonBasic1::SetLable2(const std::string& textKey) { Relabel(m_label2, m_labelKey2, textKey); }

void ButtonBasic1::SetUnlockLabel(const std::string& textKey) {
    m_unlockLabel1 = textKey;
    if (m_txtUnlock1) m_txtUnlock1->SetText(textKey);
}

}  // namespace dusk::UI1
