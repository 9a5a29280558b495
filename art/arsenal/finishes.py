"""What the weapons are made of: a colour, the colour that edges wear down to, and a strip of the wear texture."""

from typing import NamedTuple

# The strips of wear.png, from the top. Each repeats along its length only.
SCRATCHED, GRAINED, STIPPLED, WOVEN = range(4)
STRIP_COUNT = 4
UNWORN_LEVEL = 0.78  # the texture's ordinary sRGB value, which leaves room for brighter scratches


class Finish(NamedTuple):
    colour: int
    worn: int
    strip: int = SCRATCHED
    glow: float = 0


STEEL = Finish(0x666E78, 0xB9C0C8)
BLUED = Finish(0x434A55, 0x98A1AC)
BLACKED = Finish(0x34363B, 0x7E838A)
CHROME = Finish(0x9FA5AB, 0xD0D4D8)
BRASS = Finish(0xC69C45, 0xE0C57E)
COPPER = Finish(0xB4683C, 0xD9976A)
HOLE = Finish(0x0D0D0F, 0x0D0D0F)

SAND = Finish(0xAE9262, 0xD2C4A4)
OLIVE = Finish(0x5E6B3E, 0xA2A78E)
SLATE = Finish(0x48657E, 0xA5B3BF)
BONE = Finish(0xBDB9AC, 0x77787A)
RED = Finish(0xA93226, 0xC98D7C)
EMBER = Finish(0xD4651E, 0xD9B08A)
YELLOW = Finish(0xCFA326, 0x8B877A)

POLYMER = Finish(0x36383C, 0x5C5F64, STIPPLED)
RUBBER = Finish(0x27282A, 0x404144, STIPPLED)
TAN = Finish(0x9A7C4E, 0xBBA274, STIPPLED)
MOSS = Finish(0x55613F, 0x7F8A66, STIPPLED)
BAKELITE = Finish(0x9C4A20, 0xC0733F, STIPPLED)
WALNUT = Finish(0x7C4B2A, 0xAD7C4E, GRAINED)
BIRCH = Finish(0xA0622F, 0xC7955C, GRAINED)
IVORY = Finish(0xCBBD9C, 0xDDD4BC, GRAINED)
CANVAS = Finish(0x76734E, 0x9A9670, WOVEN)
TAPE = Finish(0xA9A28C, 0xBDB7A4, WOVEN)

GREEN_DOT = Finish(0x8CFF70, 0x8CFF70, glow=1)
RED_DOT = Finish(0xFF5230, 0xFF5230, glow=1)
LENS = Finish(0x1B4450, 0x1B4450, glow=0.35)

SKIN = Finish(0xBC8A6A, 0, STIPPLED)
GLOVE = Finish(0x5C4B3B, 0, STIPPLED)
GLOVE_TRIM = Finish(0x33302D, 0, STIPPLED)
SLEEVE = Finish(0x59624A, 0, WOVEN)
CUFF = Finish(0x737A5E, 0, WOVEN)
