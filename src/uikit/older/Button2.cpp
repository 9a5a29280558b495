/*
 * Fills in a price button by finding its parts by name under the button's object.
 */
#include "uikit/older/Button2.h"

#include "platform/core/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace dusk::UI1 {

void Button2::SetCost(std::string_view name, double cost, int icon) const {
    const Object& row = object().Child("Costs").Child(name);
    row.Child("Text").Require<Label>().text = FormatDecimal(cost);
    // at() throws for an icon outside m_icons.
    row.Child("Icon").Require<Picture>().image = m_icons.at(icon);
}

void Button2::SetImageEtc(ImagePtr image) const {
    auto& extra = object().Child("ImageEtc").Require<Picture>();
    // Tested before the move below, which may leave image empty.
    ShowPart(&extra, image != nullptr);
    extra.image = std::move(image);
}

}  // namespace dusk::UI1
