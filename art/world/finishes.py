"""The finishes that the kits share."""

from world.kit import Finish

PAINT = Finish("paint", tinted=True)
STEEL = Finish("paint", 0x80868A)
IRON = Finish("paint", 0x44484A)
WHITE = Finish("paint", 0xE0DED6)
RED = Finish("paint", 0xB0362A)
YELLOW = Finish("paint", 0xD8A628)
ORANGE = Finish("paint", 0xE06A20)
GREEN = Finish("paint", 0x3E6450)
BLUE = Finish("paint", 0x3A5C86)
OLIVE = Finish("paint", 0x626C46)
RUST = Finish("rust")
HAZARD = Finish("hazard")
CONCRETE = Finish("concrete")
BRICK = Finish("brick")
WOOD = Finish("planks")
OLD_WOOD = Finish("planks", 0xA09890)
BURLAP = Finish("cloth", 0xAC9E82)
CANVAS = Finish("cloth", 0x727A56)
GLASS = Finish("glass")
RUBBER = Finish("plain", 0x2A2A2C)
BLACK = Finish("plain", 0x121214)
WARM_GLOW = Finish("plain", 0xFFE2A8, glow=1)
COLD_GLOW = Finish("plain", 0xE4F4FF, glow=1)
RED_GLOW = Finish("plain", 0xFF3820, glow=1)
EMBERS = Finish("plain", 0xFF7A20, glow=1)


def darker(finish, factor):
    channels = (min(255, int((finish.colour >> shift & 255) * factor)) << shift for shift in (16, 8, 0))
    return finish._replace(colour=sum(channels))
