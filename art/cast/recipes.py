"""The cast: ten enemies and six squad members."""

ENEMIES = ["clerk", "roadworker", "dancer", "granny", "butcher", "landlady", "giant", "jogger", "punk"]

RECIPES = {name: ("blender", "make_enemy.py", name) for name in ENEMIES}
