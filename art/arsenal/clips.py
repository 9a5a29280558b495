"""The weapons' animation. A key is (right, forward, up, pitch, roll, yaw) in millimetres and degrees."""

from dataclasses import replace

import numpy as np
from mathutils import Vector

from arsenal.hands import LEFT, pinch
from arsenal.rig import Clip

REST = ()
RELOAD_SECONDS = 2.0  # the reload sounds are timed to these clips; the game stretches both alike
SHOW_MAGAZINE = (-15, 60, 70, 16, 30, 24)
OFF_SCREEN = (-40, -170, -430, -25, 20, 0)  # where a magazine is swapped, in the tilted gun's space


def plus(key, *change):
    return tuple(np.pad(key, (0, 6 - len(key))) + np.pad(change, (0, 6 - len(change))))


def kick(shove, climb, lean=1.0):
    """Snaps back in two frames, then settles with a small overshoot."""
    return {
        0: REST,
        0.14: (shove * 0.06, -shove, shove * 0.1, climb * 0.75, lean, -climb * 0.1),
        0.32: (shove * 0.04, -shove * 0.7, shove * 0.16, climb, -lean * 0.5, 0),
        0.74: (0, shove * 0.07, -shove * 0.03, -climb * 0.08, 0, 0),
        1: REST,
    }


def cycle(travel):
    return {0: REST, 0.12: (0, -travel), 0.22: (0, -travel), 0.5: REST}


def ready():
    return Clip(0.45, {"Gun": {0: (30, -90, -230, -38, 25, 22), 0.62: (0, 6, 7, 2.5, -3, -1), 1: REST}})


def automatic(gun, bolt_hold, magazine_hold, shove=20, climb=1.6, fire_seconds=0.13, **reload):
    gun.clips["Fire"] = Clip(fire_seconds, {"Gun": kick(shove, climb), "Bolt": cycle(40)})
    gun.clips["Reload"] = magazine_reload(gun, bolt_hold, magazine_hold, **reload)


def magazine_reload(gun, bolt_hold, magazine_hold, show=SHOW_MAGAZINE, drawn=(0, 8, -65, 6)):
    """Tilts the gun, swaps the magazine below the screen, drives the new one home and racks the bolt."""
    rack = (-10, 45, 25, 7, -12, 13)
    body = {0: REST, 0.13: show, 0.18: plus(show, 0, 0, 5, 1), 0.24: plus(show, -4, 0, -14, -3, 3)}
    body |= {0.38: plus(show, 6, 0, 2, 2, -4), 0.54: plus(show, 0, 0, -4), 0.585: plus(show, 0, 0, -6, -1)}
    body |= {0.62: plus(show, 8, 4, 18, 5, -5), 0.67: show, 0.76: rack, 0.82: plus(rack, 0, -18, 0, 2, -3)}
    body |= {0.86: plus(rack, 0, 12, -4, -2, 2), 0.96: (0, 0, -4, -1, 1, 0), 1: REST}
    magazine = {0.17: REST, 0.23: drawn, 0.35: OFF_SCREEN, 0.41: OFF_SCREEN, 0.53: drawn}
    magazine |= {0.575: tuple(np.multiply(drawn, 0.6)), 0.605: REST}
    support = gun.holds[LEFT]
    hand = {0.02: support, 0.14: magazine_hold, 0.65: magazine_hold, 0.76: bolt_hold, 0.83: bolt_hold, 0.97: support}
    bolt = {0.765: REST, 0.82: (0, -55), 0.835: (0, -55), 0.855: REST}
    return Clip(RELOAD_SECONDS, {"Gun": body, "Magazine": magazine, "Bolt": bolt}, hand)


def down_the_grip(distance):
    return (0, -distance * 0.26, -distance)


def pistol(gun, magazine_hold):
    gun.clips["Fire"] = Clip(0.26, {"Gun": kick(36, 12, 2), "Slide": cycle(42)})
    show = (-15, 30, 85, 26, 32, 20)
    body = {0: REST, 0.16: show, 0.22: plus(show, 0, 0, 10, 4), 0.3: plus(show, 0, 0, -6, -2), 0.56: show}
    body |= {0.62: plus(show, 8, 4, 22, 8, -4), 0.74: show, 0.82: (0, 0, 25, 9, 4, 8), 0.87: (0, 14, 10, -2, 0, 4)}
    gone = (-20, -130, -400, -20)
    magazine = {0.2: REST, 0.27: down_the_grip(120), 0.35: gone, 0.39: gone, 0.52: down_the_grip(115)}
    magazine |= {0.56: down_the_grip(80), 0.605: REST}
    support = gun.holds[LEFT]
    away = support.shifted(-90, -110, -330)
    hand = {0.02: support, 0.24: away, 0.38: magazine_hold, 0.68: magazine_hold, 0.9: support}
    slide = {0: REST, 0.06: (0, -42), 0.82: (0, -42), 0.845: REST}
    gun.clips["Reload"] = Clip(RELOAD_SECONDS, {"Gun": body | {1: REST}, "Magazine": magazine, "Slide": slide}, hand)


def two_pistols(gun):
    """Each pistol sheds its magazine, dips to the belt for another, and comes back a beat after the other."""
    tracks = {}
    for number, side, lag in ((1, 1, 0), (2, -1, 0.06)):
        gun.clips[f"Fire{number}"] = Clip(0.17, {f"Pistol{number}": kick(30, 9, 2 * side), f"Slide{number}": cycle(36)})
        raised = (-25 * side, 10, 60, 38, 22 * side, 10 * side)
        dipped = (30 * side, -110, -300, -30, 0, 0)
        body = {0: REST, 0.13: raised, 0.18: plus(raised, 0, 0, 14, 5), 0.28: raised, 0.44: dipped, 0.54: dipped}
        body |= {
            0.7: (0, 0, 22, 14, -14 * side, 0),
            0.77: (0, -6, 18, 11, -10 * side, 0),
            0.81: (0, 14, 2, -3),
            0.93: REST,
        }
        magazine = {
            0.16: REST,
            0.24: down_the_grip(130),
            0.36: down_the_grip(620),
            0.46: down_the_grip(620),
            0.52: REST,
        }
        slide = {0: REST, 0.05: (0, -36), 0.77: (0, -36), 0.795: REST}
        for name, keys in (("Pistol", body), ("Magazine", magazine), ("Slide", slide)):
            tracks[f"{name}{number}"] = {share + lag: key for share, key in keys.items()}
    gun.clips["Fire"] = gun.clips["Fire1"]
    gun.clips["Reload"] = Clip(RELOAD_SECONDS, tracks)


def revolver(gun, loading_order):
    """The drum swings out, and turns a sixth after each cartridge so that the next chamber meets the hand."""
    gun.clips["Fire"] = Clip(
        0.36, {"Gun": kick(44, 19, 3), "Hammer": {0: (0, 0, 0, -30), 0.4: (0, 0, 0, -30), 0.9: REST}}
    )
    show, tipped = (-10, -15, 30, -6, 22, 12), (-10, 20, 25, 46, -12, 14)
    swung, away = (0, 0, 0, 0, -88), Vector((-75, -70, -70))

    def loading(turns):
        return {"Gun": {0: show}, "Crane": {0: swung}, "Drum": {0: (0, 0, 0, 0, 60 * turns)}}

    def in_gun_space(piece, turns):
        moved = gun.displacements(Clip(1, loading(turns)))
        return moved["Gun"].inverted() @ moved[piece]

    first = f"Bullet{loading_order[0]}"
    fingers = pinch("Gun", in_gun_space(first, 0) @ gun.pieces[first].pivot, (0.4, 0.4, 0.85), (-0.85, 0.45, 0.2))
    waiting = fingers.shifted(*away)
    body = {
        0: REST,
        0.3: plus(show, 0, 0, 0, 22),
        0.52: tipped,
        0.6: plus(tipped, 0, -14, -18, 4),
        0.7: tipped,
        1: show,
    }
    hand = {0: gun.holds[LEFT], 0.45: waiting.shifted(-40, 0, -150), 1: waiting}
    gun.clips["ToReload"] = Clip(0.75, {"Gun": body, "Crane": {0.15: REST, 0.34: swung}}, hand)
    for turns, number in enumerate(loading_order):
        name = f"Bullet{number}"
        undo = in_gun_space(name, turns).inverted()
        carrying = replace(fingers, piece=name, wrist=undo @ fingers.wrist)
        tracks = loading(turns)
        tracks[name] = {0: (undo.to_3x3() @ away)[:], 0.4: (0, -44), 0.58: REST}
        tracks["Drum"] = {0.64: tracks["Drum"][0], 0.95: loading(turns + 1)["Drum"][0]}
        tracks["Gun"] = {0.45: show, 0.62: plus(show, 0, 5, -2, -1.5), 1: show}
        gun.clips[f"ReloadB{number}"] = Clip(0.36, tracks, {0: carrying, 0.6: carrying, 0.61: fingers, 1: waiting})
    body = {0: show, 0.2: plus(show, -8, 0, 4, 0, -24), 0.42: (12, 0, 24, 6, 38, 6), 0.8: (0, 0, -4, -1, -3), 1: REST}
    tracks = {"Gun": body, "Crane": {0.2: swung, 0.38: REST}, "Drum": {0.2: REST, 0.9: (0, 0, 0, 0, 360)}}
    gun.clips["ReloadLast"] = Clip(0.5, tracks, {0.2: waiting, 0.9: gun.holds[LEFT]})


def pump_action(gun):
    gun.clips["Fire"] = Clip(0.3, {"Gun": kick(62, 7, 3)})
    rack = {0: REST, 0.4: (0, -16, 10, 4, 9, 2), 0.72: (0, 12, 0, -1, 3, 0), 1: REST}
    gun.clips["Pump"] = Clip(0.42, {"Gun": rack, "Forend": {0.04: REST, 0.36: (0, -85), 0.46: (0, -85), 0.72: REST}})
    show, away = (-5, 50, 75, 17, 52, 22), (20, -110, -210)
    shell = gun.pieces["HandShell"].pivot
    fingers = pinch("HandShell", shell + Vector((0, -22, -6)), (0.25, 0.8, 0.55), (-0.5, 0.5, -0.7))
    waiting = replace(fingers.shifted(*away), piece="Gun")
    support = gun.holds[LEFT]
    gun.clips["ToReload"] = Clip(
        0.4, {"Gun": {0: REST, 0.8: plus(show, 0, 0, 4, 1, 3), 1: show}}, {0: support, 1: waiting}
    )
    tracks = {
        "Gun": {0.3: show, 0.48: plus(show, 2, 12, 5, 1.5, -2), 0.9: show},
        "HandShell": {
            0: away,
            0.26: (0, -26, -42, 20),
            0.4: (0, -4, -14, 6),
            0.52: (0, 22, -8),
            0.62: (0, 5, -30),
            1: away,
        },
    }
    gun.clips["ReloadOnce"] = Clip(0.48, tracks, {0: fingers})
    body = {0: show, 0.42: (0, 0, 12, 5, 8, 3), 0.64: rack[0.4], 0.84: rack[0.72], 1: REST}
    forend = {0.44: REST, 0.62: (0, -85), 0.67: (0, -85), 0.83: REST}
    gun.clips["ReloadLast"] = Clip(0.6, {"Gun": body, "Forend": forend}, {0: waiting, 0.42: support})


def belt_fed(gun, cover_hold, box_hold, belt_hold):
    """The box is off the screen at 35%, when the game refills the belt."""
    gun.clips["Fire"] = Clip(0.12, {"Gun": kick(24, 1.5, 1.6), "Belt": {0: REST, 0.15: (-6, 0, -3, 0, 4), 0.8: REST}})
    show = (10, 85, 8, 5, 4, 17)
    body = {
        0: REST,
        0.1: show,
        0.16: plus(show, 0, 0, 8, 2),
        0.27: plus(show, -6, 0, 14, 2, 8),
        0.5: plus(show, 0, 0, 16, 2, 8),
    }
    body |= {
        0.56: plus(show, 12, 0, 26, 4, 4),
        0.64: show,
        0.83: plus(show, 0, 0, 5, 1),
        0.87: plus(show, 0, 0, -20, -4),
    }
    opened, slack, gone = (0, 0, 0, -56), (-22, 0, -4, 0, -32), (-130, -150, -400, -15, 15)
    tracks = {
        "Gun": body | {0.92: plus(show, 0, -25, -14, -2, -5, -8), 1: REST},
        "Cover": {0.09: REST, 0.16: opened, 0.79: opened, 0.86: REST},
        "Magazine": {0.235: REST, 0.27: (-55, 0, -25), 0.34: gone, 0.41: gone, 0.51: (-55, 0, -25), 0.55: REST},
        "Belt": {0.21: REST, 0.27: slack, 0.63: slack, 0.68: (0, 0, 8), 0.71: REST},
    }
    hand = {0: gun.holds[LEFT], 0.09: cover_hold, 0.15: cover_hold, 0.23: box_hold, 0.56: box_hold, 0.63: belt_hold}
    hand |= {0.71: belt_hold, 0.79: cover_hold, 0.87: cover_hold, 0.98: gun.holds[LEFT]}
    gun.clips["Reload"] = gun.clips["Reload2"] = Clip(3.6, tracks, hand)


def rotary(gun, drum_hold):
    shudder = {
        0: REST,
        0.2: (1.5, -9, 1, 0.3, 0.7),
        0.45: (-1, -3, -1, 0, -0.4),
        0.7: (-1.5, -8, 1.5, 0.35, -0.7),
        1: REST,
    }
    gun.clips["Fire"] = Clip(0.24, {"Gun": shudder})
    show, drawn, gone = (30, 70, 60, 9, 22, 18), (-70, 0, -10), (-190, -150, -420, -20, 10)
    body = {0: REST, 0.14: show, 0.25: plus(show, -12, 0, -8, -1, -4), 0.4: plus(show, 0, 0, 8, 1), 0.57: show}
    body |= {0.62: plus(show, 22, 0, 8, 1, 6), 0.72: show, 0.87: (0, 0, -16, -3, -1), 1: REST}
    drum = {0.17: REST, 0.24: drawn, 0.36: gone, 0.41: gone, 0.55: drawn, 0.605: REST}
    hand = {0.03: gun.holds[LEFT], 0.15: drum_hold, 0.66: drum_hold, 0.8: gun.holds[LEFT]}
    gun.clips["Reload"] = Clip(RELOAD_SECONDS, {"Gun": body, "Magazine": drum}, hand)


def muzzle_loaded(gun, rocket_hold):
    """The rocket is off the screen at 20%, when the game shows it again."""
    gun.clips["Fire"] = Clip(0.5, {"Gun": kick(70, 6, 4)})
    show, gone = (45, -120, -35, 10, -8, 21), (-230, -60, -620, 35)
    body = {0: REST, 0.22: show, 0.56: plus(show, 0, 0, 5, 1), 0.68: show, 0.74: plus(show, 8, -26, -6, 1), 0.8: show}
    rocket = {0: REST, 0.03: gone, 0.24: gone, 0.44: (-25, 215, -30, 9), 0.54: (0, 190), 0.66: (0, 45), 0.72: REST}
    support = gun.holds[LEFT]
    hand = {0.03: support, 0.2: rocket_hold, 0.77: rocket_hold, 0.93: support}
    gun.clips["Reload"] = Clip(RELOAD_SECONDS, {"Gun": body | {0.95: (0, 5, 4, -1), 1: REST}, "Rocket": rocket}, hand)
