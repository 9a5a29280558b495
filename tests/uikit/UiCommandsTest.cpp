/*
 * Plays text commands against a small form and checks what its controls then hold, or what the ui
 * command tells of them. The fixture registers the form as a scene, loads it and waits for it to
 * open, because the Refs are filled by BuildForm.
 */
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "content/screens/kit/Lists.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using namespace ui;

class UiCommandsTest : public GameTest {
protected:
    UiCommandsTest() {
        Scenes::Register("Form", [this](Object& scene) { BuildForm(scene); });
        Scenes::Load("Form");
        Do("until scene Form");
    }

    void BuildForm(Object& scene) {
        Object& form = AddColumn(AddCanvas(scene, "Canvas"), "Form", Fill(), 10);
        language = AddDropdown(form, "Language", Sized(200, 56), {"English", "한국어"});
        volume = AddSlider(form, "Volume", Sized(400, 48), 100);
        code = AddTextField(form, "Code", Sized(300, 56));
        list = AddVerticalList(form, "List", Sized(432, 200), RowItem({.size = {400, 72}}));
        AddLabel(form, "Cramped", Sized(40, 10), "Far too long");
        AddPopups(scene);
    }

    bool Fails(const std::string& command) { return !driver.Execute(command)["ok"].get<bool>(); }

    Ref<Dropdown> language;
    Ref<Slider> volume;
    Ref<TextField> code;
    Ref<UI1::GripSlide1> list;
};

TEST_F(UiCommandsTest, FillsInAForm) {
    // Nothing has been tapped yet, so no field takes the text.
    EXPECT_TRUE(Fails("type early"));
    code->maxLength = 4;
    // The limit counts characters, not bytes: of the six typed, "ab코드" stays, and Backspace takes
    // off the whole last syllable. The tap on the slider lands in its middle, 50 of 100.
    Do("tap English\ntap 한국어\ntap Form/Volume\ntap Code\ntype 'ab코드cd'\nkey Backspace\nuntil text ab코 1");
    EXPECT_EQ(language->value(), 1);
    EXPECT_EQ(volume->value(), 50);
    EXPECT_EQ(code->text, "ab코");
}

TEST_F(UiCommandsTest, TapsScrollButDoNotReachWhatIsCovered) {
    list->Init(0, 1);
    // Nine rows of 72 need 648 units where the list shows 200, so the last begins out of sight.
    // The line break in its text matches the blank in 'Row 8'.
    for (int row = 0; row < 9; ++row) list->AddItem1("", {}, nullptr, "Row\n" + std::to_string(row));
    // Waiting does not scroll, whereas the tap below does.
    EXPECT_TRUE(Fails("until text 'Row 8' 0.1"));
    Do("tap 'Row 8'");
    EXPECT_EQ(list->selectedItem(), list->items[8]);
    EXPECT_TRUE(Fails("tap ode")) << "a path matches by whole names";

    MessageManager::popup1().ShowPopup("label_exit1", UI1::PopupUI1::ButtonTypeEnum::yes);
    EXPECT_TRUE(Fails("tap 'Row 0'"));
    const nlohmann::json answer = Do("ui");
    // The popup covers the form, which leaves its own button as the only text that can be tapped.
    for (const auto& element : answer["elements"]) {
        const std::string text = element["text"];
        if (text.empty()) continue;
        EXPECT_EQ(element["tappable"], text == "Yes") << text;
        EXPECT_EQ(element["clipped"], text == "Far too long") << text;
    }
}

}  // namespace
}  // namespace dusk
