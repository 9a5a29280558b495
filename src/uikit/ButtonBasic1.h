#pragma once

#include <any>

#include "platform/ui/Button.h"
#include "uikit/ButtonVal1.h"
#include "uikit/SetLanguage1.h"

namespace dusk::UI1 {

// A button with localised labels, a disabled and a locked look, and one click callback.
class ButtonBasic1 : public KitComponent {
public:
    Ref<Button> m_button;
    Ref<SetLanguage1> m_label1, m_label2, m_txtUnlock1;
    Ref<Picture> m_imgDisabled1, m_imgLocked1;
    Ref<ButtonVal1> m_btnVal1;
    std::string m_labelKey1, m_labelKey2, m_unlockLabel1;
    Callback<> _onClcik;

    // For the screens' own use.
    Ref<Picture> m_image1;
    std::any m_tag1;
    std::string m_name;

    // Whichever of the two was set last decides whether it can be pressed. Waking sets both.
    bool isEnabled() const { return _isEnabled; }
    void set_isEnabled(bool value);
    // True means usable: the lock shows when this is false.
    bool isLocked() const { return _isLocked; }
    void set_isLocked(bool value);

    // An empty key keeps the last one, or else the label's own.
    void SetLable(const std::string& textKey);
    void SetLable2(const std::string& textKey);
    void SetUnlockLabel(const std::string& textKey);
    void OnClick(Callback<> call) { _onClcik = std::move(call); }

    void Wake() override;
    void Start() override;

private:
    bool _isEnabled = false;
    bool _isLocked = false;
};

}  // namespace dusk::UI1
