"""The ways a hand takes hold of a gun."""

from arsenal.finishes import RUBBER
from arsenal.hands import LEFT, RIGHT, grasp, pinch
from arsenal.shapes import slab


def firing_hand(grip, piece="Gun", side=RIGHT, thumb_height=36):
    forward, back = (0.3 * side, 0.92, -0.2), (0.95 * side, -0.3, 0)
    return grasp(
        piece, side, grip, (0, -2, -2), forward, back, (-25 * side, 34, thumb_height), (3 * side, 67, 33), depth=17
    )


def cupping_hand(thumb_height=44):
    """The left hand wrapped round the right, on a handgun."""
    fist = slab([(-12, 36), (58, 18), (34, -70), (-42, -56)], 62, RUBBER, 16)
    return grasp(
        "Gun", LEFT, fist, (0, 14, -18), (0.02, 0.9, -0.3), (-1, 0, -0.05), (-27, 76, thumb_height), along=70, depth=26
    )


def under_hand(handguard, y, z, piece="Gun"):
    """The left hand cradling a handguard, with the thumb along its side."""
    thumb = (-handguard.size()[0] / 2 - 8, y + 72, z + 12)
    return grasp(piece, LEFT, handguard, (0, y, z), (0.66, 0.72, 0.22), (0.12, 0.1, -1), thumb, along=58)


def upright_hand(solids, y, z, piece="Gun", along=76):
    """The left hand round a foregrip or a magazine."""
    return grasp(piece, LEFT, solids, (0, y, z), (0.05, 1, 0.08), (-1, 0, 0), (24, y + 22, z + 36), along=along)


def flat_hand(solids, centre, piece):
    """The left hand spread on the side of something too big to close round."""
    x, y, z = centre
    return grasp(piece, LEFT, solids, centre, (0.1, 1, 0.15), (-1, 0.1, -0.2), (x - 25, y - 5, z + 75), along=60)


def bolt_hand(y, z, width):
    return pinch("Bolt", (-width / 2 - 22, y, z), (0.45, 0.75, 0.5), (-0.85, 0.3, 0.3))
