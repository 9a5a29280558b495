#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace dusk {

// An empty scene, and real touches. At the default size a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static Object& BuildCanvas(const Builder& build, int sortOrder = 0) {
        return Build([&](Object& root) {
            root.Add<Canvas>(sortOrder);
            build(root);
        });
    }
    static Vec2 MiddleOf(const Object& object) { return Widget::PlacementOf(object).ScreenRect().center(); }

    void Finger(Vec2 pixel, bool isDown, int fingerId = 0) {
        host.Point(fingerId, pixel, isDown);
        host.Step();
    }
    void Tap(Vec2 pixel) {
        Finger(pixel, true);
        Finger(pixel, false);
    }
    void Tap(const Object& object) {
        host.Step();  // whatever was just made starts and is laid out
        Tap(MiddleOf(object));
    }
    void Press(Key key) {
        for (const bool isDown : {true, false}) {
            InputFeed::SetKey(key, isDown);
            host.Step();
        }
    }
};

}  // namespace dusk
