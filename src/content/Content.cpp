#include "content/Content.h"

#include "platform/scene/Scenes.h"

namespace dusk {

void RegisterContent() {
    // Templates.

    // Scenes.
    Scenes::Register(kFirstScene, [](Object&) {});
}

}  // namespace dusk
