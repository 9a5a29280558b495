"""Where the scripts put their results, and what they were asked to make."""

import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset_path(relative):
    """The path of a file under assets/, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def arguments():
    """The recipe's arguments, under Blender and under plain Python alike."""
    return sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else sys.argv[1:]
