"""Full-colour emblems that must still read at the size of a line of text: currencies, stars, armour."""

from pictures.canvas import BLACK, BONE, EMBER, INK, Canvas, ramp, rgb
from pictures.glyphs import shield, skull, ticket
from pictures.shapes import box, circle, ellipse, line, polygon, star, symmetric, union

GOLD = ("fff0a0", "f6bd30", "b5700f")


def item(name):
    return Canvas(f"icons/item_{name}", 256, zoom=2)


def raised(canvas, shape, colours, bevel=2, grime=0.04):
    """Lays a part on the picture, with its own edge and shadow."""
    canvas.glow(shape.moved(0, 1.5), 1.5, BLACK, 0.6).fill(shape.grown(0.9), INK, 0.8)
    return canvas.emboss(shape, ramp(canvas.down, *colours), bevel, 0.6, grime)


def money():
    canvas = item("money")
    for angle, down in ((4, 16), (-8, 3), (-20, -10)):

        def placed(shape):
            return shape.turned(angle).moved(0, down)

        raised(canvas, placed(box(104, 56, radius=3)), ("b6e39a", "6fb267", "37734a"), 1.5)
        border = box(92, 44) - circle(8, 46, 22).mirrored() - circle(8, 46, -22).mirrored()
        print_work = border.outline(2) | ellipse(18, 19) | circle(4.5, 32, 0).mirrored()
        canvas.fill(placed(print_work), rgb("1f5534"), 0.9)
        sign = line(3.6, (7, -7), (3, -9), (-4, -9), (-7, -6), (-6, -2), (6, 2), (7, 6), (4, 9), (-3, 9), (-7, 7))
        canvas.fill(placed(sign | line(2.4, (0, -14), (0, 14))), rgb("d8f2c0"))
    canvas.save()


def gold():
    canvas = item("gold")
    raised(canvas, circle(54, 2, 3), ("c98a1c", "7a4708"))
    canvas.emboss(circle(53, -1, -1), ramp(canvas.down, *GOLD), 3.5)
    canvas.emboss(circle(41, -1, -1), ramp(canvas.down, "c98515", "e9ab28"), 2.5, -0.7)
    canvas.emboss(star(34, 15).moved(-1, 0), ramp(canvas.down, "fff6c0", "f2b52c"), 14, 0.6).save()


def experience():
    canvas = item("experience")
    raised(canvas, shield(), ("e6eef4", "7c8b9a"), 3)
    canvas.emboss(shield().grown(-7), ramp(canvas.down, "48b4f0", "14458a"), 2, -0.6)
    letters = line(7, (-27, -20), (-6, 14)) | line(7, (-6, -20), (-27, 14))
    letters |= line(7, (8, 14), (8, -20), (21, -20), (27, -14), (27, -6), (21, 0), (8, 0))
    raised(canvas, letters, ("ffffff", "c4dcee"), 1.5).save()


def plays():
    canvas = item("plays")
    raised(canvas, ticket().turned(6).moved(0, 12), ("c9531a", "7d2709"))
    canvas.fill(box(84, 50).turned(-20).moved(0, -6), BONE)
    raised(canvas, ticket().turned(-20).moved(0, -6), ("ffb050", "f0621c", "b93a0c")).save()


def armor():
    canvas = item("armor")
    raised(canvas, box(50, 50, 0, -22, 6), ("22262b", "0e1012"))
    vest = symmetric((0, -30), (12, -34), (18, -55), (35, -51), (35, -24), (41, -9), (49, -4), (47, 50), (0, 56))
    raised(canvas, vest, ("6b7f92", "435363", "28323d"), 5, 0.07)
    raised(canvas, symmetric((19, -25), (28, -14), (28, 10)).grown(2), ("6f8498", "2f3b48"), 3, 0.06)
    raised(canvas, box(15, 8, 26, -37, 2).mirrored(), ("2a2d31", "16181b"), 1.5)
    raised(canvas, union(box(95, 6, 0, down) for down in (22, 36)), ("30373f", "1c2127"), 1)
    for across in (-25, 0, 25):
        raised(canvas, box(21, 32, across, 33, 4), ("c9b98c", "77694a"), 3, 0.07)
        raised(
            canvas, polygon((-11, 16), (11, 16), (11, 27), (0, 32), (-11, 27)).moved(across, 0), ("e0d0a0", "8d7e59")
        )
        canvas.emboss(circle(2, across, 26), rgb("33302a"), 2)
    canvas.fill(skull().scaled(0.22).moved(0, -7), EMBER).save()


def stars():
    shape = star(55, 26).grown(1).moved(0, 5)
    for name, filled_width in (("empty", 0), ("half", 64), ("full", 128)):
        canvas = Canvas(f"ui/star_{name}", 128)
        canvas.fill(shape.grown(3.5), INK).emboss(shape, rgb("3b3c43"), 4, 0.5)
        canvas.emboss(shape, ramp(canvas.down, *GOLD), 26, 0.55, 0.02, canvas.x + 64 < filled_width).save()


if __name__ == "__main__":
    for paint in (money, gold, experience, plays, armor, stars):
        paint()
