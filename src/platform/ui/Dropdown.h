#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"

namespace dusk {

class Label;

// One of several texts; a click opens the list of them.
class Dropdown : public Button {
public:
    Ref<Label> caption;
    Ref<Object> list;  // hidden until it opens
    Event<int> onChange;

    // `row` is the option's button in the list, and `mark` is shown on it while it is the chosen one.
    void AddOption(std::string text, Button& row, Object& mark);

    int value() const { return value_; }
    // Raises onChange if that changes it. An index with no option is ignored.
    void SetValue(int index);
    void CloseList() { list->SetActive(false); }

    void Clicked() override { list->SetActive(true); }
    void Disable() override;

private:
    struct Option {
        std::string text;
        Ref<Object> mark;
    };

    void ShowValue();

    std::vector<Option> options_;
    int value_ = 0;
};

}  // namespace dusk
