/*
 * Shows a message with up to two answer buttons and a cross, and reports the answer once one is
 * pressed. The short ShowPopup forms lead to the last one, which stores the keys, activates the
 * popup and then sets size, texts and buttons. Each button, the cross and the back handler run the
 * same kind of callback, made by Answering: it gives the result to the caller and then calls
 * CloseUI. Both button positions are kept from waking, because a lone button is moved.
 */
#include "uikit/PopupUI1.h"

#include "platform/core/Strings.h"
#include "platform/input/BackHandler.h"

namespace dusk::UI1 {
namespace {

using Type = PopupUI1::ButtonTypeEnum;

// The text keys that go with a button type. An empty key hides that button.
struct ButtonKeys {
    Type type;
    const char* confirm;
    const char* cancel;
};

constexpr ButtonKeys kButtonKeys[] = {
    {Type::confirm, "button_confirm", ""},
    {Type::cencel, "", "button_cancel"},
    {Type::close, "", "button_close"},
    {Type::yes, "button_yes", ""},
    {Type::no, "", "button_no"},
    {Type::confirm_cancel, "button_confirm", "button_cancel"},
    {Type::confirm_close, "button_confirm", "button_close"},
    {Type::yes_no, "button_yes", "button_no"},
};

constexpr float kLoneButtonX = -30;

Vec2& PositionOf(const ButtonBasic1& button) { return button.object().Require<Widget>().position; }

// Counts hidden parents too, so it gives a useful answer only after the popup itself is active.
bool IsShown(const ButtonBasic1* button) { return button && button->object().activeInHierarchy(); }

}  // namespace

void PopupUI1::Wake() {
    // Zero stands for a position not yet set, so one that was given beforehand is kept.
    if (m_btnConfirm && posBtnConfirm == Vec2(0)) posBtnConfirm = PositionOf(*m_btnConfirm);
    if (m_btnCancel && posBtnCancel == Vec2(0)) posBtnCancel = PositionOf(*m_btnCancel);
    if (m_header) m_header->SetActive(false);
    // Going back counts as cancelling, just as the cross does.
    object().Add<BackHandler>(BackHandler::Level::popup, Answering(ResultEnum::cencel));
}

void PopupUI1::ShowPopup(const std::string& messageKey, ButtonTypeEnum buttonType, const PopupOptions& options) {
    ShowPopup(messageKey, "", buttonType, nullptr, options);
}

void PopupUI1::ShowPopup(const std::string& messageKey, ButtonTypeEnum buttonType, OnResult result,
                         const PopupOptions& options) {
    ShowPopup(messageKey, "", buttonType, std::move(result), options);
}

void PopupUI1::ShowPopup(const std::string& messageKey, const std::string& titleKey, ButtonTypeEnum buttonType,
                         OnResult result, const PopupOptions& options) {
    m_buttonType = buttonType;
    const ButtonKeys* keys = std::ranges::find(kButtonKeys, buttonType, &ButtonKeys::type);
    // A type with no row in the table shows nothing, and the result callback is not kept.
    if (keys == std::end(kButtonKeys)) return;
    ShowPopup(messageKey, titleKey, keys->confirm, keys->cancel, std::move(result), options);
}

void PopupUI1::ShowPopup(const std::string& messageKey, const std::string& confirmKey, const std::string& cancelKey,
                         OnResult result, const PopupOptions& options) {
    ShowPopup(messageKey, "", confirmKey, cancelKey, std::move(result), options);
}

void PopupUI1::ShowPopup(const std::string& messageKey, const std::string& titleKey, const std::string& confirmKey,
                         const std::string& cancelKey, OnResult result, const PopupOptions& options) {
    // Trimmed first, so a key of spaces counts as empty in the checks below.
    m_messageKey = Trim(messageKey);
    m_titleKey = Trim(titleKey);
    m_confirmKey = Trim(confirmKey);
    m_cancelKey = Trim(cancelKey);
    m_closeParent = options.closeParent;
    _onResult = std::move(result);
    if (options.fontSize > 0) m_fonSize = options.fontSize;

    if (m_closeParent) m_closeParent->SetActive(false);
    // Must come before SetButton, which places the buttons by which of them are visible.
    if (m_confirmKey.empty()) ShowPart(m_btnConfirm, false);
    if (m_cancelKey.empty()) ShowPart(m_btnCancel, false);
    object().SetActive(true);
    isOpened = awaitsClose_ = true;

    SetSize(options.width, options.height);
    SetTexts();
    SetButton();
}

void PopupUI1::SetSize(float width, float height) {
    if (!m_bound) return;
    if (width > 0) m_bound->size.x = width;
    if (height > 0) m_bound->size.y = height;
}

void PopupUI1::SetTexts() {
    if (m_header) {
        m_header->SetActive(!m_titleKey.empty());
        if (m_textheader) m_textheader->SetText(m_titleKey);
    }
    // An empty key leaves the text that the popup already has, along with its font size.
    if (m_textMessage && !m_messageKey.empty()) {
        SetFont(m_fonSize);
        m_textMessage->SetText(m_messageKey);
    }
}

void PopupUI1::SetFont(int fontSize) {
    m_fonSize = fontSize;
    if (fontSize > 0 && m_textMessage) m_textMessage->text1().style.size = float(fontSize);
}

void PopupUI1::SetButton() {
    // True when exactly one of the two shows. For the type confirm, the cancel button is hidden
    // and the confirm button moves to x = -30, at its own height. For yes_no both show, and each
    // goes to its kept position.
    const bool isLone = IsShown(m_btnConfirm) != IsShown(m_btnCancel);
    const auto setUp = [&](ButtonBasic1* button, const std::string& key, Vec2 home, ResultEnum result) {
        if (!button) return;
        if (!key.empty()) button->SetLable(key);
        if (!isLone) {
            PositionOf(*button) = home;
        } else if (IsShown(button)) {
            PositionOf(*button).x = kLoneButtonX;
        }
        button->OnClick(Answering(result));
    };
    setUp(m_btnConfirm, m_confirmKey, posBtnConfirm, ResultEnum::confirm);
    setUp(m_btnCancel, m_cancelKey, posBtnCancel, ResultEnum::cencel);
    if (m_btnCross) m_btnCross->OnClick(Answering(ResultEnum::cencel));
}

Callback<> PopupUI1::Answering(ResultEnum result) {
    return {this, [this, result] {
                // The caller hears the result before the popup closes, so isOpened is still true
                // during the call.
                Guarded([&] { _onResult(result); });  // a failing caller must not leave the screen blocked
                CloseUI();
            }};
}

void PopupUI1::CloseUI() {
    // Closes the parent popup as well instead of showing it again. This is tested first, so it
    // outweighs m_notClose. The parent follows its own flags, and the chain goes on upwards just
    // where m_allClose is set there too.
    if (m_allClose) {
        if (m_closeParent) m_closeParent->Require<PopupUI1>().CloseUI();
    } else if (m_notClose) {
        // The popup stays open after the answer, with its flags unchanged and its parent still
        // hidden.
        return;
    } else if (m_closeParent) {
        m_closeParent->SetActive(true);
    }
    object().SetActive(false);
    if (m_isInstantiated) object().Destroy();
    isOpened = awaitsClose_ = false;
}

void PopupUI1::Destroy() {
    // Covers a popup that is torn down while open. CloseUI has already cleared awaitsClose_ in the
    // usual case, and isOpened is then left alone.
    if (awaitsClose_) isOpened = false;
}

}  // namespace dusk::UI1
