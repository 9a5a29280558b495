"""Clothes and gear for a humanoid. A garment is a shell over the body, cut to an outline and thicker at its edges."""

import numpy as np

from cast import paints
from cast.fields import above, ball, band, before, behind, below, box, capsule, carve, chain, common, cylinder
from cast.fields import ellipsoid, flattened, flipped, fold, grow, lerp, mirrored, noise, outside, plane, ramp
from cast.fields import remembered, roughened, slab, union, unit, vec, within
from cast.paints import layered, mottled, shaded
from cast.rig import frame

LEATHER = 0x3A2A20
STEEL = mottled(0x9AA0A6, 0x6A5444, 30, -0.3)


def worn(paint, dirt=0.6):
    """Cloth that has been lived in."""
    return mottled(paint, layered(shaded(paint, 0.6), (above(-1), 0x4A3C28, 1, 0.35)), 8, dirt - 1)


def tailored(person, pattern):
    """Wraps a flat pattern around the trunk and down each sleeve."""
    sleeve_axes = frame(person.wrist - person.shoulder, vec(0, 1, 0))

    def painted(points):
        folded = fold(points)
        along, over, ahead = ((folded - person.on_arm(0.3)) @ sleeve_axes).T
        on_sleeve = np.stack([np.arctan2(ahead, over) * 0.06 * person.build.arms, along, 0 * along], axis=1)
        x, y, z = points.T
        on_trunk = np.stack([np.arctan2(x, z) * person.build.hips, y, 0 * y], axis=1)
        return pattern(np.where(_on_sleeve(person, points)[:, None], on_sleeve, on_trunk))

    return painted


def _on_sleeve(person, points):
    return (person.arm(points) < person.torso(points)) & (np.abs(points[:, 0]) > person.shoulder[0] - 0.01)


def _frayed(outline, amount):
    def ragged(points):
        return outline(points) + amount * (noise(points, (26, 9, 26), 2) + 0.4 * noise(points, 60, 3))

    return ragged if amount else outline


def _creases(person, points):
    """Folds, deepest where the body bends."""
    folded = fold(points)
    slanted = folded + folded[:, :1] * vec(0, -0.7, 0) + folded[:, 2:] * vec(0, 0.4, 0)
    joints = union(*(ball(joint, 0) for joint in (person.elbow, person.knee, person.on_leg(1.7), (0.08, 1.02, 0))))
    return np.minimum(np.abs(noise(slanted, (8, 27, 9), 4)), 0.6) * (0.45 + ramp(0.2, 0.07, joints(folded)))


def _wear(person, base, outline, thickness, paint, trim=None, flare=0.006, creases=0.011):
    def torn(points):
        edge = outline(points)
        for tear in person.tears:
            edge = np.maximum(edge, -tear(points))
        return edge

    def shell(points):
        edge = torn(points)
        padding = thickness + flare * ramp(-0.06, -0.01, edge) + creases * _creases(person, points)
        return np.maximum(base(points) - padding, edge)

    hem = (outside(grow(outline, -0.016)), shaded(paint, 0.62) if trim is None else trim)
    person.body.add(shell, layered(paint, hem))


def _each_side(left, right):
    return lambda points: np.where(points[:, 0] > 0, left(points), flipped(right)(points))


def _neckline(person, plunge, width):
    hole = capsule((0, 1.5, 0.01), (0, 1.7, 0.04), 0.06 * person.build.neck)
    wedge = common(mirrored(plane((0, 1.5 - plunge, 0), (plunge, -width, 0))), before(0))
    return union(hole, wedge)


def top(person, paint, sleeves=(1.9, 1.9), hem=0.98, plunge=0.06, opening=0.05, thickness=0.008, fray=0.0, trim=None):
    """A shirt or jacket. Sleeves end where `on_arm` says; a `plunge` longer than the garment leaves it open."""
    cuts = [plane(person.on_arm(end), person.on_arm(end) - person.on_arm(end - 0.1)) for end in sleeves]
    cuffs, tail = _frayed(_each_side(*cuts), fray), _frayed(above(hem), fray)

    def ends(points):
        return np.where(_on_sleeve(person, points), cuffs(points), tail(points))

    girth = person.build.arms
    sleeve = chain((person.on_arm(0.2), 0.053 * girth), (person.elbow, 0.045 * girth), (person.wrist, 0.034 * girth))
    base = union(person.upper_body, mirrored(sleeve), _hang(person))
    _wear(person, base, remembered(carve(ends, _neckline(person, plunge, opening))), thickness, paint, trim)


def _hang(person):
    """Cloth falls straight from the chest instead of hugging the waist."""
    width = lerp(person.build.waist, person.build.hips, 0.6)
    return ellipsoid((0, 1.08, 0), (width, 0.28, width * 0.76))


def vest(person, paint, hem=0.98, plunge=0.14, opening=0.07, thickness=0.022, fray=0.0, trim=None):
    armholes = mirrored(ellipsoid((person.shoulder[0] + 0.02, 1.4, 0), (person.shoulder[0] * 0.42, 0.17, 0.3)))
    outline = carve(_frayed(above(hem), fray), armholes, _neckline(person, plunge, opening))
    _wear(person, union(person.torso, _hang(person)), outline, thickness, paint, trim, flare=0.002, creases=0.004)


def collar(person, paint, size=1.0):
    """A turned-down collar, open at the throat."""
    radius = 0.066 * person.build.neck * size

    def stand(points):
        x, y, z = points.T
        height = y - 1.522 + 0.42 * (z + 0.01)
        ring = np.abs(np.hypot(x, (z + 0.002) * 0.88) - radius - 0.012 + 0.5 * height) - 0.011
        return np.maximum(ring, np.abs(height) - 0.026 * size)

    throat = common(mirrored(plane((0.008, 1.5, 0), (1, 0.55, 0))), before(0))
    person.body.add(carve(stand, throat), paint)


def trousers(person, paint, ends=(1.9, 1.9), waist=1.01, fray=0.0, baggy=0.0):
    girth = person.build.legs
    knots = ((0.3, 0.079), (1, 0.058), (1.4, 0.056), (2, 0.047))
    legs = mirrored(chain(*((person.on_leg(along), radius * girth + baggy) for along, radius in knots)))
    cuffs = _frayed(_each_side(*(above(person.on_leg(end)[1]) for end in ends)), fray)
    seams = (common(slab((0, 0, 0.005), (0, 0, 1), 0.002), below(waist)), shaded(paint, 0.5))
    fly = (common(within(0.002), before(0)), shaded(paint, 0.45))
    pockets = mirrored(common(flattened(box((person.hip[0] * 0.9, 0.92, 0), (0.042, 0.045, 1))), behind(0)))
    paint = layered(paint, seams, fly, (_border(pockets), shaded(paint, 0.5)))
    _wear(person, union(person.lower_body, legs, blend=0.005), common(cuffs, below(waist)), 0.005, paint)


def _border(mask, width=0.002):
    return lambda points: np.abs(mask(points)) - width


def skirt(person, paint, hem=0.55, spread=0.06, fray=0.0, waist=1.06, trim=None):
    person.skirted = True
    build = person.build

    def bell(points):
        x, y, z = points.T
        fallen = np.clip((0.95 - y) / 0.4, 0, 2)
        width = build.hips + 0.018 + (spread + 0.02) * fallen - (build.hips - build.waist + 0.01) * ramp(0.93, 1.1, y)
        pleats = 0.007 * fallen * np.sin(np.arctan2(x, z) * 9)
        return (np.hypot(x, z / 0.76) - width - pleats) * 0.85

    outline = common(_frayed(above(hem), fray), below(waist))
    _wear(person, union(bell, person.torso), outline, 0.01, paint, trim, flare=0, creases=0.002)


def apron(person, paint, hem=0.6):
    person.skirted = True
    build = person.build
    drape = ellipsoid((0, 0.92, 0.04), (build.hips * 1.05, 0.62, build.belly * 0.95))
    bib = union(common(within(0.12), below(1.4)), common(within(build.hips), below(1.16)), blend=0.08)
    outline = common(bib, before(0.02), _frayed(above(hem), 0.012))
    _wear(person, union(person.torso, common(drape, below(1.1)), blend=0.03), outline, 0.022, paint, creases=0.004)
    straps(person, shaded(paint, 0.7), 0.022, 0.1, lowest=1.15)
    belt(person, shaded(paint, 0.7), 1.14, 0.018, buckle=None)


def belt(person, paint=LEATHER, height=1.0, thickness=0.016, buckle=0xC0B080):
    if buckle:
        plate = common(flattened(box((0, height, 0), (0.026, 0.02, 1), 0.004)), before(0))
        paint = layered(paint, (_border(plate, 0.005), buckle))
    person.body.add(common(grow(person.torso, thickness), band(height, 0.021)), paint)


def straps(person, paint, thickness=0.024, x=0.105, lowest=1.2):
    over_shoulders = mirrored(slab((x, 0, 0), (1, 0, 0), 0.02))
    person.body.add(common(grow(person.torso, thickness), over_shoulders, above(lowest)), paint)


def bandolier(person, paint, studs, thickness=0.034):
    strip = slab((0, 1.26, 0), (1, -0.62, 0), 0.028)
    rounds = common(paints.stripes(unit((0.62, 1, 0)), 0.032, 0.018), grow(strip, -0.008))
    person.body.add(common(grow(person.torso, thickness), strip, above(1.0)), layered(paint, (rounds, studs)))


def necktie(person, paint):
    knots = ((0, 1.465, 0.016), (0.002, 1.43, 0.011), (0.01, 1.33, 0.022), (0.03, 1.19, 0.028), (0.035, 1.15, 0.004))
    outline = flattened(chain(*(((x, y, 0), radius) for x, y, radius in knots)))
    person.body.add(common(grow(union(person.torso, _hang(person)), 0.022), outline, before(0)), paint)


def buttons(paint, colour, x=0.0):
    """The paint, with a buttoned placket down the front."""
    placket = common(slab((x, 0, 0), (1, 0, 0), 0.014), before(0))
    studs = common(flattened(union(*(ball((x, y, 0), 0.007) for y in np.arange(0.7, 1.45, 0.085)))), before(0))
    return layered(paint, (_border(placket, 0.0015), shaded(paint, 0.5)), (studs, colour))


def shoes(person, paint, sole=0x1E1A18, shaft=0.1, sides="LR", laces=0xB8AC90):
    person.shod += sides
    x = person.ankle[0]
    girth = person.build.legs**0.7
    leg = capsule((x, 0.05, -0.015), person.on_leg(2.09 - shaft * 2.4), 0.047 * girth, (0.04 + shaft * 0.09) * girth)
    toe = ellipsoid((x, 0.022, 0.105), (0.058 * girth, 0.05, 0.092))
    upper = union(leg, toe, capsule((x, 0.075, 0.01), (x, 0.03, 0.11), 0.04), blend=0.025)
    tread = box((x, 0.012, 0.055), (0.05 * girth, 0.03, 0.125), 0.03)
    shoe = common(union(upper, tread, blend=0.01), above(-0.002), below(shaft + 0.015))
    lacing = common(slab((x, 0, 0), (1, 0, 0), 0.018), paints.stripes((0, 0.7, -0.7), 0.02, 0.006), before(0.02))
    paint = layered(worn(paint), (mirrored(common(lacing, above(0.072))), laces or paint), (below(0.022), sole))
    person.body.add({"LR": mirrored(shoe), "L": shoe, "R": flipped(shoe)}[sides], paint)


def pouch(person, centre, half_size, paint, turn=(0, 0, 0), paired=False):
    shape = box(centre, half_size, min(half_size) * 0.55, turn)
    flap = centre[1] + half_size[1] * 0.25
    paint = layered(paint, (above(flap), shaded(paint, 1.25)), (band(flap, 0.003), shaded(paint, 0.3)))
    person.body.add(mirrored(shape) if paired else shape, paint)


def chest_pouches(person, paint, height=1.17):
    for x in (0.04, 0.112):
        pouch(
            person, person.front(x, height) + (0, 0, 0.04), (0.032, 0.056, 0.028), paint, (0, x * 250, 0), paired=True
        )


def backpack(person, paint, size=(0.125, 0.16, 0.07), bedroll=None):
    centre = person.back(0, 1.28) - (0, 0, size[2] + 0.005)
    buckles = (mirrored(slab((size[0] * 0.55, 0, 0), (1, 0, 0), 0.01)), LEATHER)
    pouch(person, centre, size, layered(paint, buckles))
    pouch(person, centre - (0, size[1] * 0.45, size[2]), (size[0] * 0.45, 0.055, 0.03), paint)
    if bedroll:
        middle = centre - (0, size[1] + 0.045, -0.01)
        person.body.add(cylinder(middle - (0.18, 0, 0), middle + (0.18, 0, 0), 0.055), layered(bedroll, buckles))
    return centre


def knee_pads(person, paint):
    person.body.add(mirrored(box(person.knee + (0, 0, 0.055), (0.048, 0.062, 0.035), 0.028)), paint)


def shoulder_pads(person, paint):
    girth = person.build.arms
    plate = capsule(person.on_arm(0.05), person.on_arm(0.32), 0.082 * girth, 0.078 * girth)
    along = person.elbow - person.shoulder
    person.body.add(
        mirrored(common(plate, plane(person.on_arm(0.45), along), plane(person.shoulder, (-0.6, -0.8, 0)))), paint
    )


def cuffs(person, paint, along, radius, width=0.12):
    """Rolled sleeves, or shackles."""
    person.body.add(mirrored(cylinder(person.on_arm(along - width), person.on_arm(along + width), radius)), paint)


def scarf(person, paint):
    wrap = union(
        ellipsoid((0, 1.515, 0.005), (0.1, 0.045, 0.105)), capsule((0, 1.49, 0.08), (0, 1.39, 0.125), 0.05, 0.015)
    )
    person.body.add(roughened(wrap, 0.005, (10, 55, 10)), paint)
