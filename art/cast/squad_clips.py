"""How a squad member stands and holds each class of gun. Guns are life size, whatever the member's scale."""

from dataclasses import dataclass

import numpy as np

from cast.fields import vec
from cast.humanoid import GRIP_CENTRE
from cast.motion import Clip, nudged, wave
from cast.rig import SIDES, frame

# How a hand lies on the gun: where the straight fingers would point, and where the thumb is.
PISTOL_GRIP = ((0, 0, 1), (0, 1, 0))
UNDER_BARREL = ((-0.75, 0.15, 0.65), (0.6, 0.25, 0.75))
OVERHAND = ((-0.25, -0.3, 1), (-1, 0.2, 0))
CUPPED = ((-0.2, -0.1, 1), (0, 1, 0))


@dataclass
class Hold:
    grip: tuple  # of the right hand, before the knees bend
    support: tuple  # the left hand's, in metres from the right's
    support_style: tuple
    blade: float  # degrees by which the left shoulder leads
    lean: float
    right_elbow: tuple = (0.8, -1, -0.3)
    head_tilt: float = 0.0


HOLDS = {
    "AimRifle": Hold((-0.125, 1.41, 0.35), (0, 0.05, 0.3), UNDER_BARREL, 38, 9, (1, -0.8, -0.2), 10),
    "AimPistol": Hold((-0.045, 1.47, 0.63), (0.016, -0.022, 0.004), CUPPED, 6, 7),
    "AimDual": Hold((-0.15, 1.42, 0.63), (0.3, 0, 0), PISTOL_GRIP, 0, 5),
    "AimHeavy": Hold((-0.2, 1.04, 0.14), (0, 0.1, 0.32), OVERHAND, 42, 3, (0.5, 0, -1)),
    "AimLauncher": Hold((-0.185, 1.43, 0.3), (0, 0, 0.22), PISTOL_GRIP, 32, 3, (0.5, -1, 0), -4),
}


def hand_rotation(person, letter, style):
    """The rotation that takes a resting hand to a way of holding."""
    along, thumb, _ = person.hand_axes.T * SIDES[letter]
    return frame(vec(style[0]), vec(style[1])) @ frame(along, thumb).T


def grip_centre(person, letter):
    return person.on_hand(*GRIP_CENTRE) * SIDES[letter]


def _hand(person, letter, position, style, elbow):
    rotation = hand_rotation(person, letter, style)
    wrist = position - rotation @ (grip_centre(person, letter) - person.rig.rest["hand" + letter])
    return {f"arm{letter}.grip": wrist, f"arm{letter}.hold": rotation, f"arm{letter}.pole": elbow}


def _legs(person, stagger):
    width = person.hip[0] + 0.065
    feet = {
        "legL": (width, 0, stagger),
        "legR": (width, 0, -stagger),
        "legL.turn": (0, 4, 0),
        "legR.turn": (0, 14 + stagger * 150, 0),
    }
    return feet | {"legL.pole": (0.1, 0, 1), "legR.pole": (0.2 + stagger * 2, 0, 1)}


def _aim(person, hold):
    hips, rest = hold.blade * 0.5, hold.blade * 0.25
    pose = _legs(person, 0.08 + hold.blade * 0.0025) | {
        "move": (0, -0.04, 0),
        "hips": (0, -hips, 0),
        "spine": (0, hips, 0),  # cancels the hips' turn: the game expects the spine to face forward
        "waist": (hold.lean * 0.5, -hips - rest, 0),
        "chest": (hold.lean * 0.5, -rest, 0),
        "neck": (2, hold.blade * 0.45, hold.head_tilt * 0.3),
        "head": (-hold.lean * 0.7, hold.blade * 0.55, hold.head_tilt),
    }
    grip = vec(hold.grip) + pose["move"]
    pose |= _hand(person, "R", grip, PISTOL_GRIP, hold.right_elbow)
    pose |= _hand(person, "L", grip + vec(hold.support) / person.scale, hold.support_style, (0.5, -1, -0.1))
    return Clip(0.2, lambda time: pose)


def at_ease(person):
    pose = _legs(person, 0.02) | {"move": (0, -0.012, 0)}
    for letter in SIDES:
        pose |= {f"arm{letter}": (0.2, -0.93, 0.14), f"arm{letter}.pole": (0.35, 0, -1)}
    return pose


def clips(person):
    def breathe(time):
        phase = time / 3
        sway = {"chest": (1.2 * wave(phase), 0, 0), "head": (-wave(phase, 0.1), 5 * wave(phase, 0.3), 0)}
        return nudged(at_ease(person), sway | {"armL": np.multiply((0, 0.01, 0.01), wave(phase))})

    return {"Idle": Clip(3, breathe)} | {name: _aim(person, hold) for name, hold in HOLDS.items()}
