#pragma once

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "uikit/KitComponent.h"

namespace dusk {

// Keeps the label on its object showing the text of a key, in the current language.
class SetLanguage1 : public KitComponent {
public:
    std::string key;
    std::vector<std::string> m_vals;  // for "{0}", "{1}", ...

    Label& text1();

    void SetText();
    // A blank key refreshes the old one.
    void SetText(const std::string& newKey);
    // Until the next redraw.
    void ClearText();

    void Redraw() override { SetText(); }

private:
    Ref<Label> m_text;
    std::string m_setText;
};

}  // namespace dusk
