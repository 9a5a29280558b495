"""The pictures of the weeks, the endless maps, the title and the ending, shot in the running game.

The built driver (build/duskhold-drive) plays each scene for a few seconds, turns to the crowd and takes the frame
without the interface; this script then frames and grades the frames. So build the game before remaking these.

    battles.py weeks|title|complete [FOLDER]     FOLDER keeps the frames as taken
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from common.paths import ASSETS, arguments, asset_path
from PIL import Image, ImageFilter, features
from scipy import ndimage

DRIVER = ASSETS.parent / "build" / "duskhold-drive"
SHOT_SIZE = (1920, 1080)  # taken large, and shrunk for smooth edges

# The grades of the lights: exposure, contrast, saturation, a tint that is multiplied in, and how far the brightest
# lights (the sun, lamps and fires) bleed into their surroundings.
GRADES = {
    "day": (1.0, 1.08, 1.06, (1.0, 0.99, 0.97), 0.12),
    "sunset": (1.04, 1.1, 1.1, (1.04, 0.98, 0.93), 0.3),
    "night": (1.3, 1.05, 1.04, (0.94, 0.98, 1.08), 0.3),
    "dawn": (1.14, 1.04, 1.06, (1.05, 1.0, 0.95), 0.45),
}


class Shot:
    """What to start, how long to play before looking, and where to look.

    `fight` seconds of the bot, then `calm` seconds of letting them come on; `yaw` is "crowd" or degrees from the
    player's heading, `height` the degrees above the horizon, and `shift` the degrees to turn on from the crowd."""

    def __init__(self, name, start, light, fight=8, calm=5, yaw="crowd", height=-2, shift=0, size=(960, 540)):
        self.name, self.start, self.light, self.size = name, start, light, size
        self.fight, self.calm, self.yaw, self.height, self.shift = fight, calm, yaw, height, shift

    def frame(self, folder):
        return folder / (self.name.replace("/", "_") + ".png")

    def script(self, folder):
        lines = [f"start {self.start}"]
        if self.fight:
            lines.append(f"autoplay {self.fight}")
        lines += [f"wait {self.calm}", f"look {self.yaw} {self.height} {self.shift}"]
        return lines + [f"screenshot {self.frame(folder)} world"]


# Each week by one of its maps and lights: mostly the one that most of its fights are on, else its last boss's, so
# that the row of cards changes from one card to the next.
WEEKS = [
    Shot("weeks/week_1", "Cate1_d_1", "sunset", calm=6),
    Shot("weeks/week_2", "Cate2_d_7", "sunset"),
    Shot("weeks/week_3", "Cate3_s_Boss1", "night"),
    Shot("weeks/week_4", "Cate4_d_3", "day"),
    Shot("weeks/week_5", "Cate5_s_Boss2", "night"),
    Shot("weeks/week_6", "Cate6_s_Boss1", "night"),
    Shot("weeks/week_7", "Cate7_d_5", "night"),
    Shot("weeks/week_8", "Cate8_s_Boss1", "day"),
    Shot("weeks/week_9", "Cate9_s_Boss2", "night"),
    Shot("weeks/week_10", "Cate10_d_1", "night"),
    Shot("weeks/week_11", "Cate11_d_1", "night"),
    Shot("weeks/week_12", "Cate12_s_Boss2", "night"),
    Shot("weeks/week_13", "Cate13_d_1", "day"),
    Shot("weeks/week_14", "Cate14_d_6", "night"),
    Shot("weeks/week_15", "Cate15_s_Boss2", "sunset"),
    Shot("weeks/endless_city", "city 25", "sunset"),
    Shot("weeks/endless_airport", "airport 40", "day", fight=0, calm=15, yaw=0),
]

PICTURES = {
    "weeks": WEEKS,
    # The horde at the barricade at dusk, on the right, where the menu leaves the picture clear.
    "title": [Shot("art/title", "city 40", "sunset", fight=0, calm=10.2, yaw=32, height=2, size=(1600, 900))],
    # The square at first light, with no one left in it.
    "complete": [Shot("art/complete", "Cate1_d_1", "dawn", fight=0, calm=0.5, yaw=-20, height=3, size=(1600, 900))],
}


def take(shots, folder):
    if not DRIVER.exists():
        sys.exit(f"{DRIVER} is missing: build the game first")
    script = ["menu", "give arms@HMG 3 0", "give arms@QK 3 1"]
    for shot in shots:
        script += shot.script(folder)
    path = folder / "shots.txt"
    path.write_text("\n".join(script) + "\n")
    size = f"{SHOT_SIZE[0]}x{SHOT_SIZE[1]}"
    result = subprocess.run([str(DRIVER), "--data-dir", str(folder / "data"), "--size", size, str(path)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        sys.exit(f"the driver failed:\n{result.stdout[-3000:]}")


def grade(pixels, light):
    exposure, contrast, saturation, tint, bloom = GRADES[light]
    linear = np.power(pixels, 2.2) * exposure * np.array(tint)
    width = pixels.shape[1]
    bright = np.clip(linear - 0.6, 0, None)
    glow = ndimage.gaussian_filter(bright, (width / 60, width / 60, 0)) + ndimage.gaussian_filter(
        bright, (width / 200, width / 200, 0))
    graded = np.power(np.clip(linear + glow * bloom, 0, None), 1 / 2.2)
    grey = graded.mean(-1, keepdims=True)
    graded = grey + (graded - grey) * saturation
    # An S-curve about the middle grey, soft at both ends.
    graded = np.clip(0.5 + (graded - 0.5) * contrast, 0, 1)
    graded = graded - 0.06 * np.sin(graded * 2 * np.pi) * (contrast - 1) * 4
    return np.clip(graded, 0, 1)


def vignette(width, height, strength=0.32):
    y, x = np.mgrid[0:height, 0:width]
    distance = np.hypot((x / width - 0.5) * 1.6, (y / height - 0.48) * 1.9)
    return (1 - strength * np.clip(distance - 0.35, 0, None) ** 1.6)[..., None]


def finish(shot, folder):
    frame = Image.open(shot.frame(folder)).convert("RGB")
    frame = frame.resize(shot.size, Image.LANCZOS).filter(ImageFilter.UnsharpMask(1.2, 40, 2))
    pixels = np.asarray(frame, dtype=np.float32) / 255
    pixels = grade(pixels, shot.light) * vignette(*shot.size)
    image = Image.fromarray(np.round(pixels * 255).astype(np.uint8))
    # A palette of the picture's own colours, finely dithered, keeps the file a third of the size. The better
    # quantiser leaves no rings round the moon and the lamps.
    method = Image.Quantize.LIBIMAGEQUANT if features.check("libimagequant") else Image.Quantize.MEDIANCUT
    quantized = image.convert("RGBA").quantize(256, method=method, dither=Image.Dither.FLOYDSTEINBERG)
    # Every texel is opaque, so the palette needs no alpha.
    image = Image.frombytes("P", quantized.size, quantized.tobytes())
    image.putpalette(quantized.getpalette("RGB"))
    image.save(asset_path(f"images/{shot.name}.png"), optimize=True)


def main():
    which, *kept = arguments()
    shots = PICTURES[which]
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(kept[0] if kept else scratch).resolve()
        folder.mkdir(parents=True, exist_ok=True)
        take(shots, folder)
        for shot in shots:
            finish(shot, folder)


main()
