/*
 * Puts a question on the popup and, if a confirm needs a second one, holds the first open until
 * that is answered. Report then calls the callback of the outcome, followed by onClose.
 */
#include "uikit/older/PopupUI_2020_05_03.h"

#include "uikit/ButtonBasic1.h"

namespace dusk::UI1 {

void PopupUI_2020_05_03::Ask(const Question& question) {
    m_bound = object().Child("PopupBounds").Require<Widget>();
    m_txtTitle->text = question.title;
    ShowPart(m_btnConfirm, !question.confirmKey.empty());
    ShowPart(m_btnCancel, !question.cancelKey.empty());

    const auto onResult = [this, reaffirmKey = question.reaffirmKey](ResultEnum result) {
        // Set before the popup goes on to close, so a confirm that still needs its second answer
        // keeps it open.
        m_notClose = result == ResultEnum::confirm && !reaffirmKey.empty();
        if (m_notClose) return Reaffirm(reaffirmKey);
        Report(result);
    };
    ShowPopup(question.messageKey, question.confirmKey, question.cancelKey, {this, onResult},
              {.width = question.width, .height = question.height});
}

void PopupUI_2020_05_03::Reaffirm(const std::string& messageKey) {
    const Ref<PopupUI1> second = m_reaffirmPrefab->Instantiate(object().parent()).Require<PopupUI1>();
    second->m_isInstantiated = true;
    const auto onResult = [this, second](ResultEnum result) {
        m_notClose = false;
        // On yes the first popup closes along with the second; on no it shows again, having
        // reported nothing.
        second->m_allClose = result == ResultEnum::confirm;
        if (second->m_allClose) Report(result);
    };
    second->ShowPopup(messageKey, ButtonTypeEnum::yes_no, {this, onResult}, {.closeParent = &object()});
}

void PopupUI_2020_05_03::Report(ResultEnum result) const {
    (result == ResultEnum::confirm ? onConfirm : onCancel)();
    onClose();
}

}  // namespace dusk::UI1
