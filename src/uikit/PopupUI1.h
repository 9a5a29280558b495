#pragma once

#include "uikit/ButtonBasic1.h"

namespace dusk::UI1 {

// What is 0 stays as the template has it.
struct PopupOptions {
    int fontSize = 0;
    float width = 0;
    float height = 0;
    Object* closeParent = nullptr;  // hidden while this popup shows
};

// A question or a notice. It reports one result and then closes; Back answers as the cancel button does.
// Any of its parts may be left out.
class PopupUI1 : public KitComponent {
public:
    enum class ButtonTypeEnum {
        confirm = 1,
        cencel = 2,
        close = 3,
        yes = 4,
        no = 5,
        confirm_cancel = 1001,
        confirm_close = 1002,
        yes_no = 1003,
    };
    enum class ResultEnum { none = 0, confirm = 1, cencel = 10 };
    using OnResult = Callback<ResultEnum>;

    // One flag for all popups: set by every showing, cleared by every close.
    static inline bool isOpened = false;

    Ref<Widget> m_bound;
    Ref<Object> m_header;
    Ref<SetLanguage1> m_textheader, m_textMessage;
    Ref<ButtonBasic1> m_btnConfirm, m_btnCancel, m_btnCross;
    Vec2 posBtnConfirm, posBtnCancel;  // their places when both show
    int m_fonSize = 28;

    std::string m_titleKey, m_messageKey, m_confirmKey, m_cancelKey;
    ButtonTypeEnum m_buttonType{};
    Ref<Object> m_closeParent;
    bool m_isInstantiated = false;  // it is destroyed when it closes
    // The result callback may set these two for the close that follows it.
    bool m_notClose = false;
    bool m_allClose = false;  // the close parent, a popup too, closes instead of showing again

    void ShowPopup(const std::string& messageKey, ButtonTypeEnum buttonType, const PopupOptions& options = {});
    void ShowPopup(const std::string& messageKey, ButtonTypeEnum buttonType, OnResult result,
                   const PopupOptions& options = {});
    void ShowPopup(const std::string& messageKey, const std::string& titleKey, ButtonTypeEnum buttonType,
                   OnResult result, const PopupOptions& options = {});
    void ShowPopup(const std::string& messageKey, const std::string& confirmKey, const std::string& cancelKey,
                   OnResult result, const PopupOptions& options = {});
    void ShowPopup(const std::string& messageKey, const std::string& titleKey, const std::string& confirmKey,
                   const std::string& cancelKey, OnResult result, const PopupOptions& options = {});
    void CloseUI();
    void SetFont(int fontSize);

    void Wake() override;
    void Enable() override { object().MoveToLast(); }
    void Destroy() override;

private:
    void SetSize(float width, float height);
    void SetTexts();
    void SetButton();
    Callback<> Answering(ResultEnum result);

    OnResult _onResult;
    bool awaitsClose_ = false;
};

}  // namespace dusk::UI1
