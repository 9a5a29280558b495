"""The interface's pictures, the shop's items and the sprites of the effects.

weeks, title and complete are shot in the running game by the built driver (build/duskhold-drive), so build the
game before remaking them."""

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
    "weeks": ("python", "battles.py", "weeks"),
    "title": ("python", "battles.py", "title"),
    "complete": ("python", "battles.py", "complete"),
}
