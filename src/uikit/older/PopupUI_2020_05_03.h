#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "uikit/PopupUI1.h"

namespace dusk::UI1 {

// The popup from before PopupUI1. One serves again and again; its title is not localised, each outcome has a callback
// of its own, and it can ask a second time before it confirms.
class PopupUI_2020_05_03 : public PopupUI1 {
public:
    struct Question {
        std::string title;
        std::string messageKey, confirmKey, cancelKey;
        std::string reaffirmKey;  // the second question; empty for none
        float width = 0, height = 0;
    };

    Ref<Label> m_txtTitle;
    TemplatePtr m_reaffirmPrefab;  // a PopupUI1
    Callback<> onConfirm, onCancel, onClose;

    void Ask(const Question& question);

private:
    void Reaffirm(const std::string& messageKey);
    void Report(ResultEnum result) const;
};

}  // namespace dusk::UI1
