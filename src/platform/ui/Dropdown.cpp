/*
 * Holds a set of options of which one is current: a click on a row closes the list and goes
 * through SetValue, which refreshes the caption and marks before it raises onChange.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Label.h"

namespace dusk {

void Dropdown::AddOption(std::string text, Button& row, Object& mark) {
    // The size before the push is the new option's index, so the first row gets 0.
    row.onClick.Add({this, [this, index = int(options_.size())] {
                         CloseList();
                         SetValue(index);
                     }});
    options_.push_back({std::move(text), mark});
    ShowValue();
}

void Dropdown::SetValue(int index) {
    if (index == value_ || index < 0 || index >= std::ssize(options_)) return;
    value_ = index;
    ShowValue();
    onChange(index);
}

void Dropdown::ShowValue() {
    caption->text = options_[value_].text;
    for (int index = 0; index < std::ssize(options_); ++index) options_[index].mark->SetActive(index == value_);
}

void Dropdown::Disable() {
    Button::Disable();
    CloseList();
}

}  // namespace dusk
