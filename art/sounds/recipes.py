"""Every sound of the game, synthesised."""

RECIPES = {name: ("python", f"{name}.py") for name in ("guns", "blasts", "enemies", "interface", "ambience", "music")}
