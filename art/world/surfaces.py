"""The tiling textures of the maps. Those painted near white take their colour from the prop or the layout."""

import json

import numpy as np

from common.paths import asset_path
from world import sheets
from world.paint import (
    SIZE,
    cells,
    chance,
    coat,
    courses,
    cracks,
    drawing,
    flat,
    grime,
    noise,
    relief,
    save_surface,
    shade,
    step,
    with_alpha,
)

SURFACES = {}
PAINTERS = {}
ROW, COLUMN = np.mgrid[:SIZE, :SIZE] / SIZE


def surface(metres, alpha="OPAQUE"):
    """Registers a painter of one tile, `metres` square. `alpha` is OPAQUE, MASK or BLEND."""

    def register(painter):
        SURFACES[painter.__name__] = {"metres": metres, "alpha": alpha}
        PAINTERS[painter.__name__] = painter
        return painter

    return register


def mottled(rng, colour, broad, fine):
    return shade(flat(colour), noise(rng, 3, 1.2) * broad + noise(rng, 60, 0.4) * fine)


def masonry(rng, image, pattern, joint, width, variety):
    edge, tone = pattern
    face = step(edge + noise(rng, 30, 1) * width * 0.2, width * 0.5, width * 1.4)
    return relief(coat(shade(image, (tone - 0.5) * variety), joint, 1 - face), face, 0.22)


@surface(6)
def asphalt(rng):
    image = mottled(rng, 0x5C5C5C, 0.07, 0.09)
    image = coat(image, 0x7A766C, step(noise(rng, 3, 1.1), 0.7, 1.8) * 0.5)
    image = coat(image, 0x434447, step(noise(rng, 2, 1.5), 0.9, 1.1) * 0.4)
    return coat(image, 0x262626, cracks(rng, 12, 0.3) + cracks(rng, 130, -0.4) * 0.8)


@surface(4)
def paving(rng):
    image = masonry(rng, mottled(rng, 0x8A8780, 0.06, 0.045), courses(rng, 6, 8, 0.5), 0x383A2E, 1.7, 0.3)
    return coat(coat(image, 0x55503F, step(noise(rng, 3, 1.1), 0.5, 2.2) * 0.5), 0x2C2A26, cracks(rng, 18) * 0.85)


@surface(4)
def concrete(rng):
    image = relief(mottled(rng, 0xA2A09A, 0.06, 0.03), step(noise(rng, 20, 1), -2.4, -1.6), 0.2)
    return coat(grime(rng, image, 0.6), 0x48463F, cracks(rng, 7, -0.4) * 0.6)


@surface(8)
def slabs(rng):
    image = masonry(rng, mottled(rng, 0x86847E, 0.045, 0.035), courses(rng, 2, 2), 0x35342F, 1.2, 0.12)
    return coat(coat(image, 0x4A4740, step(noise(rng, 4, 1.3), 0.8, 2.4) * 0.55), 0x403E38, cracks(rng, 16, -0.4) * 0.6)


@surface(3)
def brick(rng):
    pattern = courses(rng, 10, 28, 0.5)
    image = coat(mottled(rng, 0x96604C, 0.06, 0.05), 0x5A4540, step(pattern[1], 0.82, 0.9) * 0.7)
    image = masonry(rng, image, pattern, 0x857D70, 1.5, -0.3)
    return grime(rng, coat(image, 0xB0A898, step(noise(rng, 3, 1.1), 1.1, 2.4) * 0.45), 0.5, 0x2C2622)


@surface(4)
def blocks(rng):
    image = masonry(rng, mottled(rng, 0xCECAC0, 0.04, 0.03), courses(rng, 5, 10, 0.5), 0x77736A, 1.6, 0.16)
    return grime(rng, image, 0.5)


@surface(5)
def plaster(rng):
    fallen = step(noise(rng, 2, 1.7), 1.7, 1.75)
    under = masonry(rng, mottled(rng, 0xA88E7C, 0.05, 0.05), courses(rng, 16, 46, 0.5), 0x8A8478, 1, 0.25)
    image = relief(coat(mottled(rng, 0xE2DED6, 0.025, 0.015), under, fallen), -fallen, 0.3)
    return coat(grime(rng, image, 0.4, 0x584E3E), 0x605A50, cracks(rng, 8, -0.5) * 0.5)


@surface(5)
def dirt(rng):
    stones = step(noise(rng, 45, 2), 1.5, 1.9)
    image = coat(mottled(rng, 0x6E6150, 0.09, 0.06), 0x555C38, step(noise(rng, 3, 1), 0.6, 1.6) * 0.6)
    return relief(coat(image, 0x8C867A, stones), stones + noise(rng, 12, 1.4) * 0.5, 0.25)


@surface(2.5)
def gravel(rng):
    edge, tone = cells(rng, 1500)
    height = step(edge, 0, 6)
    return relief(shade(mottled(rng, 0x77726A, 0.07, 0.03), (tone - 0.5) * 0.5 + (height - 0.7) * 0.5), height, 0.3)


@surface(5)
def grass(rng):
    image = coat(mottled(rng, 0x505838, 0.1, 0.15), mottled(rng, 0x766A48, 0.05, 0.12), step(noise(rng, 4, 1), -0.4, 1))
    return coat(image, 0x54483A, step(noise(rng, 3, 1.1), 0.9, 1.6) * 0.8)


@surface(2)
def planks(rng):
    image = shade(flat(0xB89C78), noise(rng, 14, 0.8, stretch=16).T * 0.09 + noise(rng, 3, 1.4) * 0.05)
    return grime(rng, masonry(rng, image, courses(rng, 1, 12, 0.37), 0x3C3024, 1.8, 0.28), 0.3)


@surface(3)
def paint(rng):
    """Painted metal, chipped and rusting."""
    wear = noise(rng, 4, 1.05)
    image = coat(mottled(rng, 0xDADAD8, 0.04, 0.012), 0x987858, step(wear, 0.5, 2.0) * 0.6)
    image = coat(image, mottled(rng, 0x70482E, 0.1, 0.1), step(wear, 1.75, 1.9))
    return grime(rng, image, 0.55, 0x584838)


@surface(3)
def rust(rng):
    image = coat(mottled(rng, 0x7C4E34, 0.1, 0.07), 0x3E3634, step(noise(rng, 3, 1.15), -0.3, 0.9) * 0.85)
    return coat(image, 0xA06C3C, step(noise(rng, 6, 1), 1, 2) * 0.6)


@surface(3)
def corrugated(rng):
    wave = np.sin(COLUMN * 2 * np.pi * 12)
    flank = np.cos(COLUMN * 2 * np.pi * 12)
    return shade(paint(rng), np.clip(wave * 2, -1, 1) * 0.06 + flank**5 * 0.17 - 0.08)


@surface(2.4)
def shutter(rng):
    return grime(rng, shade(paint(rng), 0.1 - (ROW * 20 % 1) ** 3 * 0.5 - 0.08), 0.3)


@surface(1.5)
def cloth(rng):
    weave = np.sin(ROW * 2 * np.pi * 96) * np.sin(COLUMN * 2 * np.pi * 96)
    image = relief(shade(mottled(rng, 0xD8D4CC, 0.025, 0.03), weave * 0.1), noise(rng, 2, 2.6), 0.6)
    return coat(image, 0x6A5C48, step(noise(rng, 2, 1.3), 0.4, 2.6) * 0.4)


@surface(3)
def tiles(rng):
    pattern = courses(rng, 10, 20, 0.5)
    image = coat(mottled(rng, 0xE2E4DE, 0.02, 0.008), mottled(rng, 0x8A857A, 0.05, 0.1), step(pattern[1], 0.975, 0.98))
    return grime(rng, masonry(rng, image, pattern, 0x74746A, 1.3, 0.09), 0.42, 0x504830)


@surface(4)
def lino(rng):
    dark = ((ROW * 8).astype(int) + (COLUMN * 8).astype(int)) % 2
    image = masonry(
        rng, shade(mottled(rng, 0xC8C8BE, 0.03, 0.025), dark * -0.2), courses(rng, 8, 8), 0x585850, 0.9, 0.08
    )
    return coat(
        coat(image, 0x4E4634, step(noise(rng, 3, 1.15), 0.2, 2.3) * 0.55), 0x444038, cracks(rng, 14, -0.7) * 0.6
    )


@surface(4.8)
def panels(rng):
    """A hung ceiling, with water stains and a few panels gone."""
    pattern = courses(rng, 4, 8)
    image = coat(mottled(rng, 0xD2D0C6, 0.02, 0.04), 0x8A7448, step(noise(rng, 3, 1.6), 0.8, 1.4) * 0.45)
    return masonry(rng, coat(image, 0x24221F, step(pattern[1], 0.93, 0.931)), pattern, 0x7A7A76, 2, 0.1)


@surface(1.5)
def tread(rng):
    across = COLUMN * 16 % 1 - 0.5
    down = (ROW * 16 % 1 - 0.5) * (((ROW * 16).astype(int) + (COLUMN * 16).astype(int)) % 2 * 2 - 1)
    studs = 1 - step(np.hypot((across + down) * 0.9, (across - down) * 3.4), 0.4, 0.6)
    return relief(shade(paint(rng), studs * 0.1 - 0.35), studs, 0.5)


@surface(1.2)
def hazard(rng):
    stripes = step(np.sin((ROW + COLUMN) * 2 * np.pi * 3), -0.06, 0.06)
    return coat(flat(0xE8B830), 0x2C2A28, stripes) * paint(rng)


@surface(3)
def glass(rng):
    image = shade(flat(0x38464E), step(np.sin((ROW + COLUMN * 2) * 2 * np.pi), 0.3, 0.9) * 0.3)
    return coat(grime(rng, image, 0.45, 0x77725F), 0xB4C0C4, cracks(rng, 60, -0.6) * 0.6)


@surface(2)
def plain(rng):
    """Rubber, plastic, paper and whatever else has no pattern."""
    return grime(rng, mottled(rng, 0xE8E8E8, 0.03, 0.015), 0.2)


@surface(24)
def storeys(rng):
    """Eight floors of windows, for buildings too far off to need real ones."""
    _, tone = courses(rng, 8, 8)
    pane = (abs(COLUMN * 8 % 1 - 0.5) < 0.33) & (abs(ROW * 8 % 1 - 0.5) < 0.26) & (abs(COLUMN * 8 % 1 - 0.5) > 0.02)
    image = shade(mottled(rng, 0xC4C0B8, 0.04, 0.01), (ROW * 8 % 1 > 0.92) * -0.2)
    return grime(rng, coat(image, shade(flat(0x3C4650), (tone - 0.55) * 1.3), pane), 0.55)


@surface(1.2, "BLEND")
def chainlink(rng):
    wire = np.minimum(abs((ROW + COLUMN) * 8 % 1 - 0.5), abs((ROW - COLUMN) * 8 % 1 - 0.5))
    return with_alpha(flat(0x8C8A84), wire < 0.075)


@surface(2, "MASK")
def leaves(rng):
    """One clump, not a tile."""

    def clump(pen, width, height):
        for _ in range(900):
            angle = rng.uniform(0, 2 * np.pi)
            reach = rng.random() ** 0.6 * (0.38 + 0.07 * np.sin(angle * 5))
            x, y = (0.5 + reach * np.cos(angle)) * width, (0.5 + reach * np.sin(angle)) * height
            dx, dy = rng.normal(0, 1, 2)
            dx, dy = np.array([dx, dy]) / np.hypot(dx, dy) * width * 0.028
            leaf = [(x - dx, y - dy), (x - dy / 2, y + dx / 2), (x + dx, y + dy), (x + dy / 2, y - dx / 2)]
            pen.polygon(leaf, fill=int(rng.uniform(150, 255)))

    tone = drawing(256, 256, clump)
    return with_alpha(np.dstack([np.where(tone > 0.55, tone, 0.72)] * 3), tone > 0.3)


surface(1)(sheets.windows)
surface(1, "BLEND")(sheets.decals)


def main():
    for name, painter in PAINTERS.items():
        save_surface(name, painter(chance(name)))
    rows = ",\n".join(f'  "{name}": {json.dumps(entry)}' for name, entry in SURFACES.items())
    asset_path("images/surfaces/surfaces.json").write_text("{\n" + rows + "\n}\n")


if __name__ == "__main__":
    main()
