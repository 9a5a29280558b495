#include "menus/older/Object3DUI1.h"

#include <fmt/core.h>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace dusk {

void Object3DUI1::Frame() {
    const Vec2 screen(Screen::width, Screen::height);
    const Vec2 size = parentRect->ScreenRect().size();
    const Vec2 vPosition = parentRect->ScreenPosition() / screen;
    const Vec2 vSize = size / screen;
    object().Require<Camera>().inset = Rect{vPosition.x, 2 * vPosition.y - vSize.y, vSize.x, vSize.y};
    Log::Info(fmt::format("vPosition = ({:.2f}, {:.2f}), vSize = ({:.2f}, {:.2f}), size = ({:.0f}, {:.0f})",
                          vPosition.x, vPosition.y, vSize.x, vSize.y, size.x, size.y));
}

}  // namespace dusk
