"""Panels, buttons, bars, gradients and crosshairs. White ones are tinted by the game."""

import numpy as np
from pictures.canvas import BLACK, BONE, EMBER, INK, WHITE, Canvas, ramp, rgb, smoothstep
from pictures.shapes import arc, box, chamfered, circle, line, symmetric, union

BUTTON_COLOURS = {
    "ember": ("ff8a34", "e85c17", "ad350c"),
    "dark": ("454850", "2e3037", "1e1f25"),
    "gold": ("ffd968", "e3a92a", "a06a12"),
    "plain": ("ffffff", "e0e0e0", "aaaaaa"),
}


def widget(name, width, height=None):
    return Canvas(f"ui/{name}", width, height)


def plate(name, width, height, cut, colours):
    canvas = widget(name, width, height)
    edge = chamfered(width, height, cut)
    canvas.fill(edge, BLACK, 0.9)
    canvas.emboss(edge.grown(-1), rgb("3a3b41"), 1.5, 0.5, 0.12)
    return canvas.emboss(edge.grown(-2.5), ramp(canvas.down, *colours), 1.5, -0.25, 0.025)


def panels():
    canvas = plate("panel", 192, 192, 12, ("1d1e23", "101114"))
    brackets = chamfered(189, 189, 11.5).outline(3) - box(134, 200) - box(200, 134)
    canvas.emboss(brackets, rgb("77716a"), 1, 0.4, 0.15)
    for down in (-81, 81):
        canvas.emboss(circle(2.6, 81, down).mirrored(), rgb("45454a"), 2.6, 0.8)
    canvas.save()
    plate("card", 128, 128, 8, ("2a2c32", "18191d")).save()

    canvas = widget("panel_inset", 96)
    hollow = chamfered(96, 96, 6)
    canvas.fill(hollow, rgb("070709"), 0.85)
    canvas.fill(hollow - hollow.grown(-1.2), ramp(canvas.down, "000000", "222328", "3b3c42")).save()

    canvas = widget("header", 256, 96)
    canvas.paint(ramp(canvas.down, "202127", "141518", "0b0b0d"), 0.97)
    canvas.fill(box(300, 1, 0, -47.5), BONE, 0.12)
    canvas.fill(box(300, 2, 0, 46), EMBER, 0.85)
    canvas.fill(box(300, 1, 0, 47.5), BLACK).save()


def button(name, colours):
    canvas = widget(f"button_{name}", 192, 80)
    edge = chamfered(192, 80, 11)
    face = edge.grown(-2)
    canvas.fill(edge, INK, 0.92)
    canvas.emboss(face, ramp(canvas.down, *colours), 3.5, 0.55, 0.028)
    canvas.fill(face.grown(-5).outline(1), BLACK, 0.14)
    scratches = smoothstep(2.1, 2.9, canvas.noise(3, stretch=9, roughness=0.9))
    canvas.fill(face, WHITE, scratches * 0.09)
    near_edge = smoothstep(-9, 0, canvas.distance(face))
    canvas.fill(face, INK, smoothstep(1.3, 1.8, canvas.noise(4)) * near_edge * 0.4).save()


def frames():
    for name, colour in (("selection", WHITE), ("tutorial_hole", EMBER)):
        canvas = widget(name, 96)
        rim = chamfered(72, 72, 8).outline(3)
        canvas.glow(rim, 4, colour, 1.7).fill(rim, colour * 0.7 + 0.3).save()
    widget("frame", 48).fill(chamfered(46, 46, 6).outline(2)).save()
    widget("rounded", 48).fill(box(48, 48, radius=8)).save()
    widget("pill", 64, 32).fill(box(64, 32, radius=16)).save()
    widget("shadow", 128).glow(box(76, 76, radius=8), 9).save()


def bars():
    bar = box(64, 20, radius=4)
    canvas = widget("bar_track", 64, 20)
    canvas.fill(bar, ramp(canvas.down, "030304", "15161a"), 0.88)
    canvas.fill(bar - bar.grown(-1), BONE, 0.22).save()
    canvas = widget("bar_fill", 64, 20)
    canvas.fill(bar, ramp(canvas.down, "ececec", "ffffff", "d8d8d8", "bcbcbc", "a0a0a0")).save()
    canvas = widget("knob", 64)
    canvas.glow(circle(25, 0, 2), 2.5).emboss(circle(26), ramp(canvas.down, "f6efe0", "a59d8c"), 4)
    canvas.emboss(circle(11), EMBER, 2, -0.6).save()


def discs():
    widget("disc", 128).fill(circle(63)).save()
    widget("ring", 128).fill(circle(58).outline(10)).save()
    canvas = widget("spinner", 128)
    canvas.fill(circle(54).outline(12), WHITE, (canvas.angle / (2 * np.pi) % 1) ** 1.5).fill(circle(6, 0, -54)).save()
    canvas = widget("hud_button", 192)
    canvas.fill(circle(94), ramp(canvas.down, "25262b", "050506"), 0.5 + 0.3 * smoothstep(50, 94, canvas.radius))
    canvas.emboss(circle(90).outline(4), BONE * 0.85, 2, 0.4, 0.08, 0.85)
    canvas.fill(arc(81, 1.6, 12, 78).around(4), BONE, 0.3).save()


def gradients():
    for name, nearness in (
        ("up", lambda canvas: 1 - canvas.down),
        ("down", lambda canvas: canvas.down),
        ("left", lambda canvas: 1 - canvas.across),
        ("right", lambda canvas: canvas.across),
    ):
        canvas = widget(f"gradient_{name}", 128)
        canvas.paint(WHITE, smoothstep(0, 1, nearness(canvas))).save()
    canvas = widget("gradient_band", 256, 8)
    canvas.paint(WHITE, smoothstep(128, 40, np.abs(canvas.x))).save()
    canvas = widget("glow", 128)
    canvas.paint(WHITE, smoothstep(64, 0, canvas.radius) ** 1.5).save()
    canvas = widget("rays", 256)
    beams = smoothstep(-0.4, 0.7, np.sin(canvas.angle * 14) + 0.4 * np.sin(canvas.angle * 5))
    canvas.paint(WHITE, smoothstep(128, 0, canvas.radius) * np.maximum(beams, smoothstep(60, 0, canvas.radius))).save()
    canvas = widget("vignette", 256)
    canvas.paint(WHITE, smoothstep(65, 185, canvas.radius)).save()


def pointers():
    canvas = widget("tutorial_arrow", 128)
    arrow = symmetric((17, -50), (17, -2), (42, -2), (0, 50)).grown(1)
    canvas.glow(arrow, 5, EMBER, 1.3).fill(arrow.grown(3), INK)
    canvas.emboss(arrow, ramp(canvas.down, "ffd27a", "ff8a2a", "dd4510"), 4).save()
    arm = box(2.6, 9, 0, -19).turned(45)
    sight = union(box(width, 2, 0, down) for width, down in ((34, 16), (24, 30), (14, 44)))
    for name, width, height, shape in (
        ("offscreen_arrow", 96, 96, symmetric((0, -38), (36, 32), (0, 14)).grown(2)),
        ("crosshair_arm", 12, 32, box(4, 26)),
        ("crosshair_dot", 16, 16, circle(4)),
        ("crosshair_ring", 128, 128, (arc(56, 3.5, 14, 76) | box(3, 10, 0, -54)).around(4)),
        ("crosshair_launcher", 128, 128, sight | line(3, (0, -3), (9, 6)).mirrored() | arc(56, 3, 55, 125).mirrored()),
        ("hit_marker", 64, 64, arm.grown(0.6).around(4)),
    ):
        widget(name, width, height).fill(shape.grown(1.5), BLACK, 0.55).fill(shape).save()


def tiles():
    canvas = widget("hazard", 64)
    stripe = smoothstep(-0.06, 0.06, np.sin((canvas.x + canvas.y) * 2 * np.pi / 64))
    canvas.paint(rgb("141416"), 1).paint(rgb("e8981c"), stripe * smoothstep(2.1, 1.5, canvas.noise(5)))
    canvas.paint(BLACK, 0.14 + 0.07 * canvas.noise(16)).save()
    canvas = widget("grunge", 512)
    stains = canvas.noise(120)
    peeled = smoothstep(0.7, 0.78, canvas.noise(70, roughness=1.2))
    tone = 0.45 + 0.09 * stains + 0.05 * canvas.noise(60, stretch=0.08) + 0.035 * canvas.noise(2) - 0.07 * peeled
    canvas.paint(ramp(tone - 0.25 * canvas.relief(peeled), "060608", "15161a", "2b2a2b"), 1).save()


if __name__ == "__main__":
    for button_name, button_colours in BUTTON_COLOURS.items():
        button(button_name, button_colours)
    for paint_group in (panels, frames, bars, discs, gradients, pointers, tiles):
        paint_group()
