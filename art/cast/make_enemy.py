"""Makes one enemy: its model, and beside it the measurements that the game's template reads."""

import json

import numpy as np

from cast.baking import Sculpt
from cast.enemies import ENEMIES
from cast.fields import length
from cast.gltf import CharacterFile
from cast.motion import Ground, frames
from common.blender import reset_scene
from common.paths import arguments, asset_path


def head_sphere(figure, skin):
    """The centre and radius of a sphere around the head, less the tips of hair and hats."""
    bones = list(figure.rig.rest)
    points = skin.positions[skin.weights[:, [bones.index("head"), bones.index("jaw")]].sum(axis=1) > 0.9]
    points = points[figure.is_firm(points)]
    centre = np.percentile(points, (2, 98), axis=0).mean(axis=0)
    return centre, np.percentile(length(points - centre), 99.5)


def add_hit_areas(model, figure, skin):
    def metres(value):
        return round(float(value) * figure.scale, 3)

    centre, radius = head_sphere(figure, skin)
    model.add_node("HitHead", "head", centre)
    body = []
    for index, (bone, start, end, girth) in enumerate(figure.hit_capsules()):
        ends = {"from": f"HitBody{index}a", "to": f"HitBody{index}b"}
        model.add_node(ends["from"], bone, start)
        model.add_node(ends["to"], bone, end)
        body.append(ends | {"radius": metres(girth)})
    return {"head": {"node": "HitHead", "radius": metres(radius)}, "body": body}


def write_enemy(template, figure, near, far):
    model = CharacterFile(figure.rig, figure.scale)
    model.add_skin("Body", near)
    model.add_skin("Body_far", far)
    clips = figure.clips()
    ground = Ground(figure, near)
    for name, clip in clips.items():
        model.add_clip(name, *frames(clip, figure.rig, ground))
    areas = add_hit_areas(model, figure, near)
    model.save(asset_path(f"models/enemies/{template}.glb"))

    standing = figure.rig.solve(clips["Idle"].pose_at(0)).deform(near.positions, near.weights)
    measurements = {
        "height": round(float(standing[:, 1].max()) * figure.scale, 2),
        "agentRadius": round(areas["body"][0]["radius"] + 0.1, 2),
        "walkSpeeds": [round(clip.speed * figure.scale, 3) for clip in clips.values() if clip.speed],
    }
    asset_path(f"models/enemies/{template}.json").write_text(json.dumps(measurements | areas, indent=2) + "\n")


def main():
    reset_scene()
    template, describe = ENEMIES[arguments()[0]]
    figure = describe()
    sculpt = Sculpt(figure)
    write_enemy(template, figure, sculpt.near_skin(), sculpt.far_skin())


if __name__ == "__main__":
    main()
