"""The interface's pictures, the shop's items and the sprites of the effects."""

RECIPES = {
    "widgets": ("python", "widgets.py"),
    "glyphs": ("python", "glyphs.py"),
    "emblems": ("python", "emblems.py"),
    "logo": ("python", "logo.py"),
    "particles": ("python", "particles.py"),
    "wounds": ("python", "wounds.py"),
    "money": ("blender", "goods.py", "money"),
    "gold": ("blender", "goods.py", "gold"),
    "supplies": ("blender", "goods.py", "supplies"),
}
