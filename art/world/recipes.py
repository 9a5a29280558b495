"""The maps' surface textures and kits of props."""

RECIPES = {
    "surfaces": ("python", "surfaces.py"),
    "common": ("python", "common_kit.py"),
    "city": ("python", "city_kit.py"),
    "airport": ("python", "airport_kit.py"),
    "interior": ("python", "interior_kit.py"),
    "hospital": ("python", "hospital_kit.py"),
    "subway": ("python", "subway_kit.py"),
    "complex": ("python", "complex_kit.py"),
    "warehouse": ("python", "warehouse_kit.py"),
}
