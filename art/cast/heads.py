"""Faces, hair and hats, in the head's own space: life size, with the origin between the ears at eye level."""

import numpy as np

from cast import paints
from cast.fields import above, ball, band, before, behind, below, box, capsule, carve, chain, common, cylinder
from cast.fields import ellipsoid, flattened, grow, mirrored, outside, plane, ramp, remembered, roughened, slab, union
from cast.fields import vec, within
from cast.figure import burning_eye, cone
from cast.paints import layered, shaded

GORE = shaded(paints.BLOOD, 0.55)
CRANIUM = ellipsoid((0, 0.028, -0.008), (0.075, 0.084, 0.096))
EARS = mirrored(carve(ellipsoid((0.077, -0.012, -0.006), (0.011, 0.026, 0.017)), ball((0.089, -0.012, 0), 0.01)))


def _on_face(*shapes):
    """A mask from outlines drawn on the left of the face as seen from the front, for both sides."""
    return common(mirrored(flattened(union(*shapes))), before(0.03))


def _stroke(*knots):
    return chain(*(((x, y, 0), radius) for x, y, radius in knots))


def _oval(x, y, width, height):
    return ellipsoid((x, y, 0), (width, height, 1))


def _skull(person, jaw, drop, cheeks, flesh=0.0):
    """The masses that every head has; `drop` opens the mouth, and `flesh` (0..1) hides the bones."""
    chin = (0.008 * jaw**3, -0.084 - 0.014 * jaw - drop, 0.066 - drop * 0.15)
    corner = (0.05 * jaw - 0.006 * flesh, -0.066 - drop * 0.5, 0.008)
    jawline = chain(((0.054, -0.025, 0), 0.014), (corner, 0.015), (chin, 0.018))
    jawline = union(jawline, capsule(chin, vec(chin) * (-1, 1, 1), 0.018))
    face = ellipsoid((0, -0.036 - drop * 0.4, 0.028), (0.057 * cheeks, 0.068 + drop * 0.4, 0.062))
    cheekbones = mirrored(ellipsoid((0.045 - 0.007 * flesh, -0.023, 0.055 - 0.005 * flesh), (0.021, 0.015, 0.023)))
    girth = 0.043 * person.build.neck
    neck = capsule((0, -0.04, -0.022), (0, -0.19, -0.04 - person.build.head_forward * 0.7), girth, girth * 1.12)
    return union(CRANIUM, face, mirrored(jawline), cheekbones, neck, blend=0.014 + 0.008 * flesh)


def _nose(size):
    bridge = capsule((0, 0.006, 0.083), (0, -0.03 * size, 0.088 + 0.017 * size), 0.0055, 0.009 * size)
    wings = mirrored(ball((0.011 * size, -0.034 * size, 0.091), 0.0078 * size))
    return union(bridge, wings, blend=0.006)


def dead_face(person, eyes=0xF09008, jaw=1.0, gape=0.03, cheeks=0.95, nose=1.0, fangs=1.0, lips=0x3C1418):
    """A snarling face with burning eyes; `nose` 0 leaves the bare cavity."""
    person.mouth_height = mouth_height = -0.064 - gape * 0.5
    brow = mirrored(capsule((0.052, 0.027, 0.064), (0.011, 0.013, 0.085), 0.012, 0.0115))
    sockets = mirrored(ellipsoid((0.033, -0.002, 0.088), (0.021, 0.017, 0.024)))
    hollows = mirrored(ellipsoid((0.068 * cheeks**2, -0.06, 0.06), (0.019, 0.024, 0.028)))
    muzzle = ellipsoid((0, mouth_height, 0.066), (0.038, 0.026 + gape * 0.6, 0.029))
    mouth = box((0, mouth_height, 0.085), (0.033, 0.007 + gape * 0.5, 0.045), 0.013)
    shape = union(carve(_skull(person, jaw, gape, cheeks), sockets, hollows, blend=0.009), brow, muzzle, blend=0.009)
    if nose:
        shape = union(shape, _nose(nose), blend=0.006)
    if cheeks > 1.1:
        shape = union(shape, ellipsoid((0, -0.115, 0.015), (0.066, 0.045, 0.06)), blend=0.015)
    person.skull = remembered(carve(shape, mouth, blend=0.005))

    nostrils = (
        _oval(0.009, -0.04 * nose, 0.005, 0.003) if nose else _stroke((0.002, -0.018, 0.003), (0.007, -0.036, 0.007))
    )
    furrows = _on_face(
        _stroke((0.005, 0.02, 0.0012), (0.009, 0.042, 0.0003)),
        _stroke((0, 0.052, 0.0009), (0.04, 0.058, 0.0003)),
        _stroke((0.02, -0.034, 0.0008), (0.038, -0.056, 0.0014), (0.041, -0.085, 0.0004)),
        _stroke((0.018, -0.022, 0.0004), (0.036, -0.026, 0.001), (0.052, -0.016, 0.0003)),
    )
    paint = layered(
        person.skin,
        (grow(sockets, 0.005), 0x4A2C48, 0.008, 0.85),
        (sockets, 0x140810, 0.005),
        (furrows, 0x2A1C24, 0.001, 0.7),
        (_on_face(nostrils), 0x1C0A0C),
    )
    person.head.add(union(person.skull, EARS, blend=0.004), paint)
    person.head.coats += [
        paints.SMEARS,
        (roughened(grow(mouth, 0.014), 0.012, (45, 30, 30)), GORE, 0.003, 0.55),
        (roughened(ellipsoid((0.004, mouth_height - 0.022, 0.08), (0.034, 0.03, 0.04)), 0.035, (170, 7, 9)), GORE),
        (roughened(grow(mouth, 0.005), 0.003, 90), lips, 0.002),
        (common(grow(mouth, 0.003), behind(0.079)), 0x1A0305, 0.004),
    ]
    _add_eyes(person, eyes)
    _add_teeth(person, mouth_height, gape, fangs)


def _add_eyes(person, colour):
    place, size = person.head.to_figure, person.head.scale
    for x, radius in ((0.032, 0.0135), (-0.032, 0.012)):
        base, tip = place((x, -0.002, 0.073)), place((x * 1.04, -0.002, 0.082))
        person.trinkets.append(burning_eye(base, tip, radius * size, colour))


def _add_teeth(person, mouth_height, gape, fangs):
    place, size = person.head.to_figure, person.head.scale
    upper = ((-0.023, 1.3 * fangs), (-0.013, 0.9), (-0.004, 1), (0.005, 1.05), (0.014, 0.7), (0.023, 1.3 * fangs))
    lower = ((-0.02, 1.1 * fangs), (-0.01, 0.8), (0.008, 0.85), (0.019, 1.1 * fangs))
    for bone, upwards, teeth in (("head", -1, upper), ("jaw", 1, lower)):
        for x, reach in teeth:
            root = vec(x, mouth_height - upwards * (0.009 + gape * 0.5), 0.085 - 17 * x * x + 0.002 * -upwards)
            tip = root + vec(0, upwards * 0.018 * reach, 0.003)
            person.trinkets.append(cone(place(root), place(tip), 0.0066 * size, bone, 0xB8A468, 0xF4ECD0, squash=0.6))


def living_face(person, eyes, brows, jaw=1.0, nose=1.0, cheeks=1.0, stubble=0.0, lips=0xA8645A, brow_weight=1.0):
    brow = mirrored(capsule((0.044, 0.022, 0.062), (0.012, 0.018, 0.076), 0.0105 * brow_weight**0.5))
    sockets = mirrored(ellipsoid((0.031, 0.001, 0.101), (0.021, 0.01, 0.018)))
    eyeballs = mirrored(ellipsoid((0.031, 0, 0.066), (0.02, 0.014, 0.014)))
    mouth = union(
        ellipsoid((0, -0.061, 0.083), (0.023, 0.007, 0.01)), ellipsoid((0, -0.071, 0.081), (0.019, 0.007, 0.01))
    )
    shape = carve(union(_skull(person, jaw, 0, cheeks, flesh=1), brow, blend=0.01), sockets, blend=0.014)
    person.skull = remembered(union(shape, eyeballs, _nose(nose), mouth, blend=0.006))

    opening = _on_face(common(_oval(0.032, 0, 0.0155, 0.0078), plane((0.032, 0.0046, 0), (-0.12, 1, 0))))
    eye = layered(
        0xD8D0C4,
        (_on_face(_oval(0.031, 0.0008, 0.0072, 0.0072)), eyes, 0.0005),
        (_on_face(_oval(0.031, 0.0008, 0.003, 0.003)), 0x0A0808, 0.0005),
    )
    eyebrows = _stroke((0.012, 0.013, 0.0036 * brow_weight), (0.04, 0.021, 0.0036 * brow_weight), (0.055, 0.017, 0.001))
    paint = layered(
        person.skin,
        (_on_face(_oval(0.047, -0.032, 0.016, 0.012), _oval(0, -0.03, 0.01, 0.01)), 0xC0604A, 0.014, 0.3),
        (_beard_line(), brows, 0.005, stubble),
        (_on_face(_oval(0.031, 0.002, 0.018, 0.011)), shaded(person.skin, 0.55), 0.005, 0.8),
        (opening, eye, 0.0005),
        (_on_face(_stroke((0.018, 0.002, 0.0008), (0.03, 0.005, 0.0014), (0.047, 0.004, 0.0011))), 0x1C120E, 0.0006),
        (_on_face(eyebrows), brows),
        (_on_face(_oval(0, -0.066, 0.022, 0.0085)), lips, 0.0015, 0.8),
        (_on_face(_stroke((0, -0.0655, 0.0009), (0.014, -0.065, 0.0009), (0.025, -0.068, 0.0005))), 0x40201C, 0.0007),
        (_on_face(_oval(0.009, -0.04 * nose, 0.004, 0.002)), 0x40201C),
    )
    person.head.add(union(person.skull, EARS, blend=0.004), paint)


def _beard_line():
    return common(plane((0, -0.046, 0.09), (0, 1, 0.32)), before(0.0), above(-0.165), plane((0, -0.09, 0), (0, -1, -1)))


def _scalp(brow=0.066):
    """Where hair grows."""
    forehead = plane((0, brow, 0.08), (0, -1, 0.35))
    temples = common(behind(0.034), above(0.018))
    nape = common(behind(-0.024), above(-0.062))
    return union(forehead, temples, nape, blend=0.012)


def _locks(shape, depth=0.003):
    return roughened(shape, depth, (75, 10, 40))


def short_hair(person, colour, volume=0.009, bald=False, hatted=False):
    region = roughened(_scalp(), 0.006, (70, 20, 70))
    if hatted:
        region = common(region, below(0.05))
    if bald:
        region = common(region, roughened(below(0.062), 0.01, 60), behind(0.04))
    mass = union(grow(CRANIUM, volume), ellipsoid((0, -0.025, -0.045), (0.058, 0.05, 0.05)), blend=0.015)
    person.head.add(common(_locks(mass), region, blend=0.005), paints.hair(colour))


def long_hair(person, colour, reach=0.22):
    """Lank hair that hangs around the face and down the back."""
    curtain = mirrored(capsule((0.04, 0.02, -0.012), (0.05, -0.11, -0.035), 0.055, 0.05))
    fall = ellipsoid((0, -0.12, -0.095), (0.09, 0.18, 0.05))
    mass = _locks(union(grow(CRANIUM, 0.011), curtain, fall, blend=0.02), 0.005)
    face = roughened(ellipsoid((-0.003, -0.06, 0.088), (0.068, 0.14, 0.115)), 0.004, (80, 12, 30))
    ends = roughened(above(-reach), 0.04, (55, 2, 30))
    person.head.add(common(carve(mass, face, blend=0.006), ends), paints.hair(colour))


def bun(person, colour):
    short_hair(person, colour, 0.014)
    person.head.add(_locks(ball((0, 0.115, -0.075), 0.045)), paints.hair(colour))


def ponytail(person, colour):
    short_hair(person, colour, 0.01, hatted=True)
    fringe = capsule((0.03, 0.052, 0.066), (-0.064, 0.02, 0.045), 0.014, 0.011)
    tail = chain(
        ((0, 0.02, -0.1), 0.016), ((0, 0.01, -0.135), 0.025), ((0, -0.06, -0.15), 0.028), ((0, -0.16, -0.145), 0.01)
    )
    person.head.add(
        _locks(union(tail, fringe)), layered(paints.hair(colour), (slab((0, 0, -0.113), (0, 0, 1), 0.006), 0x202020))
    )


def curlers(person, colour, plastic):
    short_hair(person, colour, 0.012)
    rollers = [cylinder((-0.034, y, z), (0.034, y, z), 0.021) for y, z in ((0.105, 0.06), (0.132, 0), (0.112, -0.068))]
    rollers += [mirrored(cylinder((x, y, -0.045), (x, y, 0.02), 0.02)) for x, y in ((0.07, 0.095), (0.093, 0.045))]
    person.head.add(union(*rollers), layered(plastic, (paints.stripes((1, 0, 1), 0.014, 0.004), shaded(plastic, 0.5))))


def mohawk(person, colour):
    spikes = []
    for angle in np.radians((42, 68, 94, 120, 146, 172)):
        outwards = vec(0, np.sin(angle), np.cos(angle))
        spikes.append(
            capsule(vec(0, 0.026, -0.008) + outwards * 0.08, vec(0, 0.03, -0.02) + outwards * 0.175, 0.022, 0.005)
        )
    person.head.add(union(*spikes, blend=0.008), paints.hair(colour))


def beard(person, colour, reach=0.0):
    mass = union(
        grow(person.skull, 0.007), ellipsoid((0, -0.11 - reach / 2, 0.06), (0.038, 0.02 + reach, 0.03)), blend=0.02
    )
    lips = ellipsoid((0, -0.07, 0.09), (0.021, 0.008, 0.04))
    person.head.add(carve(common(_locks(mass), _beard_line(), blend=0.005), lips), paints.hair(colour))


def moustache(person, colour):
    whiskers = chain(((0.004, -0.051, 0.093), 0.007), ((0.022, -0.056, 0.085), 0.0075), ((0.033, -0.077, 0.074), 0.004))
    person.head.add(mirrored(whiskers), paints.hair(colour))


def hard_hat(person, colour):
    rim = plane((0, 0.046, 0), (0.12, -1, 0.1))
    dome = ellipsoid((0, 0.05, -0.004), (0.09, 0.092, 0.11))
    ridge = common(grow(dome, 0.007), within(0.014))
    brim = common(flattened(ellipsoid((0, 0, 0.014), (0.104, 1, 0.14)), 1), outside(grow(rim, -0.013)))
    person.head.add(common(union(dome, ridge, brim, blend=0.005), rim), paints.mottled(colour, 0x7A6230, 22, -0.6))


def hood(person, paint):
    cowl = union(
        ellipsoid((0, 0.015, -0.005), (0.102, 0.125, 0.125)),
        capsule((0, 0.04, -0.05), (0, 0.075, -0.115), 0.06, 0.025),
        ellipsoid((0, -0.125, -0.03), (0.1, 0.06, 0.1)),
        blend=0.03,
    )
    opening = ellipsoid((0, -0.05, 0.1), (0.074, 0.118, 0.115))
    lining = (grow(opening, 0.005), shaded(paint, 0.35))
    person.head.add(carve(roughened(cowl, 0.003, (20, 40, 12)), opening, blend=0.008), layered(paint, lining))


def bandana(person, colour):
    cloth = common(grow(CRANIUM, 0.011), plane((0, 0.04, 0.085), (0, -1, 0.27)), blend=0.004)
    hem = (slab((0, 0.056, 0.085), (0, -1, 0.27), 0.003), 0xE8DCC8)
    knot = ball((0, 0.005, -0.113), 0.018)
    ends = [capsule((0, 0, -0.115), tip, 0.009, 0.014) for tip in ((0.035, -0.085, -0.125), (-0.025, -0.065, -0.135))]
    person.head.add(
        union(cloth, knot, *ends, blend=0.005), layered(paints.mottled(colour, shaded(colour, 0.6), (12, 70, 12)), hem)
    )


def helmet(person, paint, goggles=None):
    dome = ellipsoid((0, 0.032, -0.008), (0.099, 0.102, 0.119))
    cut = union(above(0.036), common(above(-0.03), plane((0, 0.036, 0.05), (0, -0.5, 1))), blend=0.015)
    person.head.add(common(dome, cut, blend=0.005), paint)
    strap = common(grow(person.skull, 0.003), slab((0, -0.1, 0.055), (0, 0.55, 1), 0.007), below(0), above(-0.13))
    person.head.add(strap, 0x2A2A22)
    if goggles:
        person.head.add(common(grow(dome, 0.004), slab((0, 0.078, 0.09), (0, 1, -0.2), 0.01)), 0x24241F)
        lenses = box((0.029, 0.08, 0.093), (0.029, 0.019, 0.016), 0.011, (-24, 20, 0))
        person.head.add(mirrored(lenses), layered(0x24241F, (_on_face(_oval(0.031, 0.085, 0.022, 0.012)), goggles)))


def cap(person, colour, badge):
    crown = common(ellipsoid((0, 0.045, -0.003), (0.085, 0.082, 0.105)), plane((0, 0.04, 0.08), (0, -1, 0.12)))
    peak = common(ellipsoid((0, 0, 0.075), (0.078, 0.3, 0.1)), before(0.03))

    def curved(points):
        return np.abs(points[:, 1] - 0.047 + 3 * points[:, 0] ** 2) - 0.0055

    paint = layered(colour, (_on_face(_oval(0, 0.082, 0.014, 0.017)), badge))
    person.head.add(union(crown, common(peak, curved), blend=0.005), paint)


def sunglasses(person):
    lenses = mirrored(box((0.031, -0.001, 0.083), (0.025, 0.015, 0.007), 0.006, (0, 14, 4)))
    arms = common(grow(person.skull, 0.004), band(0.008, 0.003), before(-0.01))
    glint = (_on_face(_stroke((0.022, -0.008, 0.002), (0.036, 0.008, 0.003))), 0x6F8CA8, 0.002)
    person.head.add(union(lenses, arms), layered(0x14161C, glint))


def brimmed_hat(person, colour, ribbon):
    crown = common(capsule((0, 0.03, -0.005), (0, 0.1, -0.005), 0.094, 0.074), above(0.045), below(0.145), blend=0.012)
    crown = union(crown, common(grow(CRANIUM, 0.008), above(0.045)), blend=0.02)
    crown = carve(crown, ellipsoid((0, 0.155, 0), (0.028, 0.025, 0.07)), blend=0.015)

    def curled(points):
        return np.abs(points[:, 1] - 0.05 - 0.035 * ramp(0.07, 0.19, np.abs(points[:, 0]))) - 0.006

    brim = common(flattened(ellipsoid((0, 0, 0), (0.155, 1, 0.172)), 1), curled)
    paint = layered(
        paints.mottled(colour, shaded(colour, 0.7)), (common(band(0.069, 0.01), grow(crown, 0.004)), ribbon)
    )
    person.head.add(union(crown, brim, blend=0.005), paint)


def beret(person, colour):
    rim = plane((0, 0.048, 0.06), (0.12, -1, 0.18))
    top = box((-0.022, 0.085, -0.006), (0.1, 0.02, 0.096), 0.02, (-8, 0, 22))
    top = common(top, ellipsoid((-0.022, 0.085, -0.006), (0.104, 0.09, 0.102)), blend=0.02)
    paint = layered(colour, (outside(grow(rim, -0.009)), 0x1E1816), (ball((0.036, 0.086, 0.085), 0.014), 0xE0B850))
    person.head.add(union(common(grow(CRANIUM, 0.008), rim), top, blend=0.012), paint)


def gas_mask(person, rubber, lenses):
    face = common(grow(_skull(person, 1.1, 0, 1.05), 0.008), below(0.05))
    snout = cylinder((0, -0.045, 0.07), (0, -0.074, 0.128), 0.027)
    rims = mirrored(cylinder((0.03, 0.002, 0.06), (0.037, 0.002, 0.098), 0.025))
    vents = (common(paints.stripes((0, 1, 0), 0.009, 0.004), ball((0, -0.074, 0.128), 0.021)), 0x8A9098)
    person.head.add(union(face, snout, rims, _nose(1.1), blend=0.01), layered(rubber, vents))
    filters = mirrored(cylinder((0.04, -0.066, 0.07), (0.078, -0.086, 0.096), 0.026))
    person.head.add(filters, layered(0x7C8288, (mirrored(slab((0.068, -0.08, 0.09), (38, -20, 26), 0.005)), 0xE08A20)))
    place = person.head.to_figure
    for side in (1, -1):
        base, tip = place((0.0375 * side, 0.002, 0.1005)), place((0.0385 * side, 0.002, 0.106))
        person.trinkets.append(cone(base, tip, 0.019 * person.head.scale, "head", lenses, 0xD8FFFF, 10, glowing=True))


def scalp_wound(person, centre, radius):
    person.head.coats += paints.gash(vec(centre), radius)
