"""The cast: ten enemies and six squad members."""

ENEMIES = ["clerk", "roadworker", "dancer", "granny", "butcher", "landlady", "giant", "jogger", "punk", "dog"]
MEMBERS = ["Rebel1", "Soldier1_1", "Soldier2_1", "Rebel2", "Soldier1_2", "Soldier2_2"]

RECIPES = {name: ("blender", "make_enemy.py", name) for name in ENEMIES}
RECIPES |= {key: ("blender", "make_member.py", key) for key in MEMBERS}
