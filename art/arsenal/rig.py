"""A weapon as a tree of moving pieces with two hands on it, and the posing of both by a clip."""

from dataclasses import dataclass, field

import numpy as np
from mathutils import Matrix, Vector
from scipy.interpolate import PchipInterpolator

from arsenal.hands import LEFT, RELAXED, RIGHT, arm_bones
from arsenal.shapes import about, flatten, placement


@dataclass
class Piece:
    """A node of the model. Its pivot and solids are in the resting gun's space, whose origin is the grip."""

    parent: str
    pivot: Vector
    solids: list
    has_far_version: bool = False


@dataclass
class Clip:
    """Keys are {share of the clip: value}: up to six numbers of a `placement` for a piece, a Hold for the left hand."""

    seconds: float
    tracks: dict
    left_hand: dict = None


@dataclass
class Gun:
    stance: tuple  # where the grip is, seen from the eye
    pieces: dict = field(default_factory=lambda: {"Gun": Piece(None, Vector(), [])})
    holds: dict = field(default_factory=dict)  # each hand's resting Hold
    clips: dict = field(default_factory=dict)
    elbows: dict = field(default_factory=lambda: {RIGHT: (270, 20, -340), LEFT: (-150, 230, -400)})

    def add(self, name, *solids, parent="Gun", pivot=(0, 0, 0), far=False):
        self.pieces[name] = Piece(parent, Vector(pivot), flatten(solids), far)

    def body(self, *solids, muzzle, port):
        """Adds the parts that never move, and the points that every gun has."""
        self.add("Body", solids, far=True)
        self.add("Muzzle", pivot=(0, *muzzle))
        self.add("ShellPos", pivot=port)
        self.add("equipPoint")

    def displacements(self, clip=None, share=0):
        """For each piece, the matrix from the resting gun's space to the eye's."""
        tracks = clip.tracks if clip else {}
        moved = {None: Matrix.Translation(self.stance)}
        for name, piece in self.pieces.items():
            own = placement(*sample_track(tracks[name], share)) if name in tracks else Matrix()
            moved[name] = moved[piece.parent] @ about(piece.pivot, own)
        return moved

    def bones(self, side, clip=None, share=0):
        keys = clip.left_hand if clip and clip.left_hand and side == LEFT else {0: self.holds[side]}
        wrist, angles = sample_hand(keys, share, self.displacements(clip, share))
        return arm_bones(side, wrist, angles, self.elbows[side])


def sample_track(keys, share):
    shares = sorted(keys)
    values = [(*keys[key], 0, 0, 0, 0, 0, 0)[:6] for key in shares]
    if len(shares) == 1:
        return values[0]
    return PchipInterpolator(shares, values)(np.clip(share, shares[0], shares[-1]))


def sample_hand(keys, share, moved):
    before = max((key for key in keys if key <= share), default=min(keys))
    after = min((key for key in keys if key > share), default=before)
    start, end = keys[before], keys[after]
    progress = np.clip((share - before) / (after - before), 0, 1) if after > before else 0
    eased = progress * progress * (3 - 2 * progress)
    wrist = (moved[start.piece] @ start.wrist).lerp(moved[end.piece] @ end.wrist, eased)
    angles = start.angles + (end.angles - start.angles) * eased
    if start.angles is not end.angles:  # between two holds the hand opens and swings clear of the gun
        release = np.sin(np.pi * progress)
        angles += (RELAXED - angles) * release * 0.75
        wrist = wrist @ placement(z=28 * release)
    return wrist, angles
