#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace dusk {

class Picture;
class Widget;

// Lends out the head-shot and critical markers, and feeds the combo banner.
class EnemyUI : public Component {
public:
    static inline Ref<EnemyUI> instance;

    // Each has a Picture on its root. A head-shot marker has the children "txtMoney" (a Label) and "imgMoney".
    TemplatePtr m_headShotUI;
    TemplatePtr m_criticalUI;
    Ref<Object> m_rectCombo;

    void Wake() override;

    // The marker comes shown, on a full-screen canvas. Its borrower places and animates it, and gives it back.
    static Picture& ShowHeadShotUI();
    static Picture& ShowCriticalUI();
    static void Deactivate(Widget& rect);

    // A count of 0 or less ends the combo.
    static void ShowCombo(int count, int addCash, int addGold);

private:
    using Pool = std::vector<Ref<Picture>>;

    Picture& Grow(Pool& pool, const Template& marker);
    Picture& Take(Pool& pool, const Template& marker);

    Pool m_headShotUIList;
    Pool m_criticalUIList;
    Ref<Object> m_empty;
    int m_sumCash = 0;
    int m_sumGold = 0;
};

}  // namespace dusk
