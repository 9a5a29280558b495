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


STEEL = Finish(0x575E67, 0xB9C0C8)
BLUED = Finish(0x434A55, 0x98A1AC)
BLACKED = Finish(0x34363B, 0x7E838A)
CHROME = Finish(0x868B91, 0xD0D4D8)
BRASS = Finish(0xB08F4A, 0xE0C57E)
COPPER = Finish(0xB4683C, 0xD9976A)
HOLE = Finish(0x0D0D0F, 0x0D0D0F)

SAND = Finish(0x917E5C, 0xD2C4A4)
OLIVE = Finish(0x4E563C, 0xA2A78E)
SLATE = Finish(0x48657E, 0xA5B3BF)
BONE = Finish(0x9C9A91, 0x55565A)
RED = Finish(0x8C3028, 0xC98D7C)
EMBER = Finish(0xB55A24, 0xD9B08A)
YELLOW = Finish(0xB4922E, 0x8B877A)

POLYMER = Finish(0x36383C, 0x5C5F64, STIPPLED)
RUBBER = Finish(0x27282A, 0x404144, STIPPLED)
TAN = Finish(0x836E4E, 0xBBA274, STIPPLED)
MOSS = Finish(0x4B543F, 0x7F8A66, STIPPLED)
BAKELITE = Finish(0x7E4226, 0xC0733F, STIPPLED)
WALNUT = Finish(0x634129, 0xAD7C4E, GRAINED)
BIRCH = Finish(0x7F5533, 0xC7955C, GRAINED)
IVORY = Finish(0xB3A88E, 0xDDD4BC, GRAINED)
CANVAS = Finish(0x625F47, 0x9A9670, WOVEN)
TAPE = Finish(0xA9A28C, 0xBDB7A4, WOVEN)

GREEN_DOT = Finish(0x8CFF70, 0x8CFF70, glow=1)
RED_DOT = Finish(0xFF5230, 0xFF5230, glow=1)
LENS = Finish(0x1B4450, 0x1B4450, glow=0.35)

SKIN = Finish(0xAB8268, 0, STIPPLED)
GLOVE = Finish(0x54483D, 0, STIPPLED)
GLOVE_TRIM = Finish(0x33302D, 0, STIPPLED)
SLEEVE = Finish(0x4B5243, 0, WOVEN)
CUFF = Finish(0x5F6553, 0, WOVEN)
