#pragma once

#include "platform/ui/Button.h"

namespace dusk {

// Asks the player, once, to rate the game.
class NoticeRate : public Component {
public:
    static inline Ref<NoticeRate> instance;

    Ref<Button> btnRate, btnCancel;

    static void Check();
    void Init();

private:
    void Rate();
    void Close() { object().SetActive(false); }
};

}  // namespace dusk
