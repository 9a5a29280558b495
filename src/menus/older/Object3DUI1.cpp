/*
 * Keeps a camera's inset in line with its parent's rectangle, worked out anew on every frame.
 */
#include "menus/older/Object3DUI1.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

Vec2 RootCanvasSize(const Object& object) {
    const Object* root = nullptr;
    // The walk goes on to the top, so the outermost canvas wins over nested ones. With no canvas,
    // the object's own size is used.
    for (const Object* above = &object; above; above = above->parent()) {
        if (above->Get<Canvas>()) root = above;
    }
    return Widget::PlacementOf(root ? *root : object).size;
}

}  // namespace

void Object3DUI1::Start() {
    // Chosen once, so a play camera that appears later is not picked up.
    m_camera1 = GamePlayManager::m_mainCamera1 ? GamePlayManager::m_mainCamera1 : Ref<Camera>(Camera::Main());
    parentRect = Ref(object().parent())->Require<Widget>();
}

void Object3DUI1::Frame() {
    const Vec2 vPosition(m_camera1->ToViewport(parentRect->object().position()));
    const Vec2 size = parentRect->LaidOutSize();
    const Vec2 vSize = size / RootCanvasSize(parentRect->object());
    // With vPosition.y at 0.4 and vSize.y at 0.3, y becomes 0.5, so y plus height is twice
    // vPosition.y.
    object().Require<Camera>().inset = Rect{vPosition.x, 2 * vPosition.y - vSize.y, vSize.x, vSize.y};
    Log::Info(fmt::format("vPosition = ({:.2f}, {:.2f}), vSize = ({:.2f}, {:.2f}), size = ({:.0f}, {:.0f})",
                          vPosition.x, vPosition.y, vSize.x, vSize.y, size.x, size.y));
}

}  // namespace dusk
