"""The one human body that all the cast but the dog share, sculpted 1.8 m tall and scaled when it is written."""

from dataclasses import dataclass

import numpy as np

from cast import paints
from cast.fields import above, ball, capsule, carve, chain, common, ellipsoid, fold, lerp, mirrored, noise, plane, ramp
from cast.fields import remembered, surface_point, union, unit, vec
from cast.figure import Piece, along_chain, on_both_sides, past_joint
from cast.rig import Rig, frame

TOES = (-0.026, -0.008, 0.009, 0.026)
GRIP_CENTRE = vec(0.078, 0, 0.034)  # inside the curled fingers, in the hand's axes


@dataclass
class Build:
    scale: float = 1.0
    shoulders: float = 0.195  # half widths, in metres
    chest: float = 0.155
    waist: float = 0.125
    hips: float = 0.15
    belly: float = 0.0  # radii
    bust: float = 0.0
    hump: float = 0.0
    arms: float = 1.0  # the rest are factors
    arm_length: float = 1.0
    legs: float = 1.0
    hands: float = 1.2
    head: float = 1.2
    neck: float = 1.0
    ribs: float = 0.0
    head_forward: float = 0.0  # metres


class Humanoid:
    def __init__(self, build, skin):
        self.build = build
        self.scale = build.scale
        self.skin = skin
        self.trinkets = []
        self.tears = []  # holes through every garment
        self.skirted = False
        self.shod = ""  # the sides, of "LR", that wear a shoe
        self._place_joints()
        self._make_rig()
        self.torso = remembered(self._torso())
        self.arm = remembered(mirrored(self._arm()))
        self.leg = remembered(mirrored(self._leg()))
        self.upper_body = remembered(union(self.torso, self.arm, blend=0.025))
        self.lower_body = remembered(union(self.torso, self.leg, blend=0.025))

        reach = self.wrist[0] + 0.12
        self.body = Piece(((-reach, -0.02, -0.42), (reach, 1.8, 0.44)), 0.0065, 1420, 400, self._weigh_body)
        self.body.add(union(self._anatomy(), self.lower_body, self._bare_feet), skin)
        head_bounds = ((-0.19, -0.32, -0.22), (0.19, 0.24, 0.22))
        self.head = Piece(head_bounds, 0.0026, 720, 120, self._weigh_head, self.eye_level, build.head, 2.0)
        low, high = self.wrist - 0.12, self.wrist + 0.27 * build.hands
        hand_bounds = ((-high[0], low[1] - 0.2 * build.hands, low[2] - 0.05), (high[0], low[1] + 0.26, high[2]))
        self.hands = Piece(hand_bounds, 0.003 * build.hands, 360, 72, self._weigh_hands)
        self.pieces = [self.body, self.head, self.hands]
        self.mouth_height = None  # in the head's space, when the jaw can open

    def _place_joints(self):
        build = self.build
        self.shoulder = vec(build.shoulders, 1.425, -0.01)
        self.elbow = self.shoulder + unit((0.78, -0.62, 0.06)) * 0.295 * build.arm_length
        self.wrist = self.elbow + unit((0.66, -0.6, 0.45)) * 0.27 * build.arm_length
        self.hip = vec(build.hips * 0.57, 0.92, 0)
        self.knee = vec(self.hip[0] + 0.04, 0.51, 0.03)
        self.ankle = vec(self.hip[0] + 0.07, 0.09, -0.01)
        self.eye_level = vec(0, 1.69, 0.035 + build.head_forward)
        # Columns: along the fingers, towards the thumb, out of the palm.
        self.hand_axes = frame(self.wrist - self.elbow, vec(0, 0, 1))

    def _make_rig(self):
        self.rig = rig = Rig()
        skull = self.eye_level + vec(0, -0.05, -0.02) * self.build.head
        jaw = self.eye_level + vec(0, -0.04, 0.01) * self.build.head
        # "spine" carries no skin: it is the handle by which the game turns a squad member's upper body.
        rig.add_chain(None, hips=(0, 0.95, 0), spine=(0, 1.07, 0), waist=(0, 1.07, 0), chest=(0, 1.24, 0))
        rig.add_chain("chest", neck=(0, 1.5, self.build.head_forward / 2 - 0.01), head=skull, jaw=jaw)
        arm = {"upperArm": self.shoulder, "forearm": self.elbow, "hand": self.wrist}
        rig.add_pair("chest", collar=(0.03, 1.43, 0), **arm, fingers=self.on_hand(0.085, 0, 0))
        rig.add_pair("hips", thigh=self.hip, shin=self.knee, foot=self.ankle)
        rig.add_limbs("arm", tuple(arm), collar="collar", fingers="fingers")
        rig.add_limbs("leg", ("thigh", "shin", "foot"), sole=(-0.06, 0.18))

    def _torso(self):
        build = self.build
        depth = 0.05 + build.chest * 0.38
        yoke = capsule((0.03, 1.465, -0.025), self.shoulder - (0.025, -0.008, 0), depth * 0.5, 0.042 * build.arms)
        masses = [
            ellipsoid((0, 1.315, 0), (build.chest, 0.175, depth)),
            ellipsoid((0, 1.11, 0.005), (build.waist, 0.17, build.waist * 0.74)),
            ellipsoid((0, 0.955, -0.012), (build.hips, 0.115, build.hips * 0.7)),
            mirrored(yoke),
        ]
        if build.belly:
            masses.append(ellipsoid((0, 1.1, 0.07), (build.belly, build.belly * 0.92, build.belly)))
        if build.hump:
            masses.append(ellipsoid((0, 1.45, -0.07), (build.hump * 1.35, build.hump, build.hump)))
        trunk = union(*masses, blend=0.045)
        if build.bust:
            return union(trunk, mirrored(ball((build.chest * 0.45, 1.305, depth * 0.8), build.bust)), blend=0.035)
        if build.chest < 0.15:
            return trunk
        pectoral = ellipsoid((build.chest * 0.46, 1.35, depth * 0.52), (build.chest * 0.52, 0.075, depth * 0.46))
        return union(trunk, mirrored(pectoral), blend=0.015)

    def _arm(self):
        girth = self.build.arms
        return chain(
            (self.shoulder, 0.052 * girth),
            (self.on_arm(0.2), 0.056 * girth),
            (self.on_arm(0.42), 0.046 * girth),
            (self.on_arm(0.62), 0.048 * girth),
            (self.elbow, 0.037 * girth),
            (self.on_arm(1.28), 0.045 * girth),
            (self.on_arm(1.94), 0.022 * self.build.hands),
        )

    def _leg(self):
        girth = self.build.legs
        return chain(
            (self.hip, 0.082 * girth),
            (self.on_leg(0.35), 0.079 * girth),
            (self.on_leg(0.88), 0.052 * girth),
            (self.knee + (0, 0, 0.005), 0.052 * girth),
            (self.on_leg(1.12) - (0, 0, 0.004), 0.047 * girth),
            (self.on_leg(1.35) - (0, 0, 0.015), 0.056 * girth),
            (self.on_leg(1.85), 0.031 * girth**0.7),
            (self.ankle, 0.033 * girth**0.7),
        )

    def _bare_feet(self, points):
        x, width = self.ankle[0], self.build.legs * 1.1
        heel = ball((x, 0.03, -0.03), 0.035 * width)
        instep = capsule(self.ankle, (x, 0.015, 0.1), 0.032 * width, 0.027 * width)
        tips = [vec(x + toe * width * 1.25, 0.012, 0.175 - toe / 2) for toe in TOES]
        toes = [capsule(lerp(vec(x, 0.03, 0), tip, 0.6), tip, 0.014 * width) for tip in tips]
        feet = mirrored(common(union(heel, instep, union(*toes), blend=0.025), above(0)))
        return feet(points) + np.where(points[:, 0] > 0, "L" in self.shod, "R" in self.shod)

    def _anatomy(self):
        """The bare upper body, with the relief that clothes hide."""

        def ribbed(points):
            x, y, z = fold(points).T
            cage = ramp(1.15, 1.2, y) * ramp(1.36, 1.3, y) * ramp(0.015, 0.05, x) * ramp(0.02, 0.04, self.arm(points))
            hollow = ramp(1.2, 1.14, y + 0.7 * x - 0.05) * ramp(0.98, 1.06, y) * ramp(0, 0.06, z)
            return self.upper_body(points) + self.build.ribs * (
                0.004 * cage * np.sin((y + x * 0.5) * 170) + 0.015 * hollow
            )

        return carve(ribbed, ball(self.front(0, 1.05), 0.009), blend=0.008)

    def on_arm(self, along):
        """A point of the left arm: 0 is the shoulder, 1 the elbow, 2 the wrist."""
        return lerp(self.shoulder, self.elbow, along) if along < 1 else lerp(self.elbow, self.wrist, along - 1)

    def on_leg(self, along):
        return lerp(self.hip, self.knee, along) if along < 1 else lerp(self.knee, self.ankle, along - 1)

    def on_hand(self, *position):
        return self.wrist + self.hand_axes @ vec(*position) * self.build.hands

    def front(self, x, y):
        """The point of the bare body that is seen at (x, y) from the front."""
        return surface_point(union(self.upper_body, self.leg), (x, y, 0.6), (0, 0, -1))

    def back(self, x, y):
        return surface_point(union(self.upper_body, self.leg), (x, y, -0.6), (0, 0, 1))

    def _add_hands(self, fingers, thumb, paint):
        """Fingers and thumb are lists of (position in the hand's axes, radius) knots."""
        size = self.build.hands

        def run(knots):
            return chain(*((self.on_hand(*position), radius * size) for position, radius in knots))

        palm = [run([((0.005, knots[0][0][1] * 0.3, 0), 0.017), (knots[0][0], 0.0125)]) for knots in fingers]
        wrist = run([((-0.045, 0, 0), 0.022), ((0, 0, 0), 0.0225)])
        hand = union(union(wrist, *palm, run(thumb), blend=0.008), union(*map(run, fingers)), blend=0.003)
        self.hands.add(mirrored(hand), paint)

    def add_claws(self, reach=1.0):
        fingers = []
        for spread, size in ((-1.5, 0.8), (-0.5, 1.0), (0.5, 1.08), (1.5, 0.98)):
            knuckle = vec(0.088 - 0.004 * abs(spread), spread * 0.023, 0)
            middle = knuckle + vec(0.05, spread * 0.012, 0.006) * size * reach
            tip = middle + vec(0.042, spread * 0.006, 0.036) * size * reach
            fingers.append([(knuckle, 0.0105), (middle, 0.0105), (tip, 0.006)])
        thumb = [((0.012, 0.012, 0.006), 0.018), ((0.045, 0.055, 0.02), 0.012), ((0.085, 0.07, 0.042), 0.007)]
        self._add_hands(fingers, thumb, self.skin)
        bloodied = mirrored(ball(self.on_hand(0.19, 0, 0.05), 0.1 * self.build.hands))
        self.hands.coats.append((lambda points: bloodied(points) + 0.02 * noise(points, 45), paints.BLOOD, 0.004, 0.9))

    def add_fists(self, glove=None):
        """Hands closed around a grip; gloves leave the fingertips bare."""
        fingers = []
        for spread in (-0.03, -0.01, 0.01, 0.03):
            path = ((0.082, 0.002), (0.108, 0.03), (0.09, 0.06), (0.066, 0.06))
            fingers.append([((along, spread, palm), 0.0112) for along, palm in path])
        thumb = [((0.01, 0.012, 0.012), 0.019), ((0.035, 0.036, 0.048), 0.013), ((0.072, 0.044, 0.062), 0.01)]
        paint = self.skin
        if glove:
            fingertips = ball(self.on_hand(0.09, 0, 0.09), 0.054)
            forearm = plane(self.on_hand(0.006, 0, 0), self.hand_axes[:, 0])
            paint = paints.layered(glove, (mirrored(union(fingertips, forearm)), self.skin))
        self._add_hands(fingers, thumb, paint)

    def _weigh_body(self, points):
        x, y, _ = fold(points).T
        upper, lower = self.elbow - self.shoulder, self.wrist - self.elbow
        nearer_arm = ramp(-0.05, 0.05, self.torso(points) - self.arm(points))
        arm = past_joint(points, self.on_arm(0.02), upper, 0.07 * self.build.arms) * nearer_arm
        leg = (1 - arm) * ramp(1.0, 0.72 if self.skirted else 0.8, y - 0.35 * np.maximum(self.hip[0] - x, 0))
        collar = (1 - arm - leg) * ramp(0.04, self.shoulder[0], x) * ramp(1.24, 1.42, y)
        elbow = ("forearm", past_joint(points, self.elbow, upper + lower, 0.05))
        wrist = ("hand", past_joint(points, self.wrist, lower, 0.025))
        legs = along_chain(leg, "thigh", ("shin", ramp(0.58, 0.44, y)), ("foot", ramp(0.15, 0.08, y)))
        spine = (("waist", ramp(0.98, 1.14, y)), ("chest", ramp(1.14, 1.32, y)))
        return (
            along_chain(1 - arm - leg - collar, "hips", *spine)
            | on_both_sides(along_chain(arm, "upperArm", elbow, wrist) | {"collar": collar}, points)
            | on_both_sides(legs, points, np.where(self.skirted & (y > 0.46), 0.11, 0.025))
        )

    def _weigh_head(self, points):
        _, y, z = ((points - self.eye_level) / self.build.head).T
        skull = ramp(-0.135, -0.075, y + 1.3 * np.maximum(z - 0.005, 0))
        jaw = 0 * y
        if self.mouth_height:
            jaw = ramp(self.mouth_height + 0.014, self.mouth_height - 0.014, y) * ramp(-0.01, 0.035, z)
        neck = np.maximum(ramp(-0.19, -0.13, y), skull)
        return along_chain(1, "chest", ("neck", neck), ("head", skull), ("jaw", jaw))

    def _weigh_hands(self, points):
        along = self.hand_axes[:, 0]
        wrist = ("hand", past_joint(points, self.wrist, along, 0.025))
        knuckles = ("fingers", past_joint(points, self.on_hand(0.092, 0, 0), along, 0.015))
        return on_both_sides(along_chain(1, "forearm", wrist, knuckles), points)

    def is_firm(self, points):
        """Which points bear the body's weight when it lies down. Skirts and spikes may sink into the ground."""
        extremities = (points[:, 1] < 0.3) | (np.abs(points[:, 0]) > self.elbow[0])
        head = ball(self.eye_level, 0.15 * self.build.head)
        return extremities | (union(self.upper_body, self.leg, head)(points) < 0.03)

    def hit_capsules(self):
        """(bone, start, end, radius) of the body's hit areas, the trunk first."""
        build = self.build
        girth = max(build.chest + 0.04, build.belly + 0.03)
        forward = 0.04 if build.belly else 0
        areas = [("waist", vec(0, 0.76 + girth, forward), vec(0, 1.5 - girth, forward), girth)]
        for letter in "LR":
            rest = self.rig.rest
            thigh, knee, ankle = (rest[bone + letter] for bone in ("thigh", "shin", "foot"))
            areas.append(("thigh" + letter, thigh, knee, 0.105 * build.legs))
            areas.append(("shin" + letter, knee, ankle, 0.085 * build.legs))
        return areas
