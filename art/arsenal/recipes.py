"""The guns with their arms, clips and pictures; the ordnance; and the texture that they share."""

import json
from pathlib import Path

GUNS = json.loads((Path(__file__).resolve().parents[2] / "assets/models/weapons/guns.json").read_text())
MODELS = [gun["model"] for gun in GUNS.values()]

RECIPES = {"wear": ("python", "wear.py")} | {name: ("blender", "build.py", name) for name in [*MODELS, "ordnance"]}
