"""Makes one gun's model and pictures, or with "ordnance" everything that is thrown, launched and ejected."""

from dataclasses import replace

from arsenal import clips, export, handguns, heavy_guns, long_guns, pictures
from arsenal.ordnance import PROPS
from arsenal.shapes import flatten, place
from common.paths import arguments, asset_path

GUNS = {
    "smg": long_guns.smg,
    "revolver": handguns.revolver,
    "pistol2": handguns.heavy_pistol,
    "pistol3": handguns.pistol_pair,
    "shotgun2": heavy_guns.pump_shotgun,
    "Vector": long_guns.suppressed_smg,
    "PDR": long_guns.bullpup,
    "QK": long_guns.wooden_rifle,
    "SCrifle": long_guns.battle_rifle,
    "shotgun1": long_guns.drum_shotgun,
    "carbine": long_guns.scoped_carbine,
    "HMG": heavy_guns.machine_gun,
    "rpg": heavy_guns.rocket_launcher,
    "slugger": long_guns.grenade_launcher,
    "minigun": heavy_guns.minigun,
}
SECOND_PISTOL_SHIFT = (240, 150, 45)  # brings it out from behind the first, for the pictures


def make_gun(name):
    gun = GUNS[name]()
    gun.clips["Ready"] = clips.ready()
    surfaces = export.shaded_surfaces(gun)
    export.write_gun(gun, surfaces, asset_path(f"models/weapons/{name}.glb"))
    shown, solids = [], []
    for piece_name, piece in gun.pieces.items():
        if piece.solids:
            shift = SECOND_PISTOL_SHIFT if piece.parent == "Pistol2" else (0, 0, 0)
            shown.append(replace(surfaces[piece_name], positions=surfaces[piece_name].positions + shift))
            solids += place(piece.solids, *shift)
    pictures.shop_picture(name, shown)
    pictures.white_icon(name, solids)


def make_ordnance():
    for name, describe in PROPS.items():
        surface = export.write_prop(name, describe(), asset_path(f"models/weapons/{name}.glb"))
        if name == "Bomb":
            pictures.shop_picture(name, [surface])
            pictures.white_icon(name, flatten(describe()))


if __name__ == "__main__":
    for wanted in arguments():
        if wanted == "ordnance":
            make_ordnance()
        else:
            make_gun(wanted)
