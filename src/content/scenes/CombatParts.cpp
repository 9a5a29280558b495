/*
 * Builds the aiming marks on a canvas, and the effect components for shots and blasts under a
 * scene root. Each mark is a child object with a Widget and a Picture. The finished parts are
 * handed to DetectEnemy, AimPointer and RaycastEffect1 by setting their fields.
 */
#include "content/scenes/CombatParts.h"

#include "content/templates/Effects.h"
#include "platform/ui/Picture.h"
#include "play/aiming/AimPointer.h"
#include "play/aiming/DetectEnemy.h"
#include "play/effects/ExplosionPool.h"
#include "play/effects/HitEffect.h"
#include "play/effects/RaycastEffect1.h"

namespace dusk {
namespace {

Widget& AddMark(Object& parent, const std::string& name, const std::string& image, Vec2 size) {
    Object& mark = parent.AddChild(name);
    auto& widget = mark.Add<Widget>();
    widget.size = size;
    auto& picture = mark.Add<Picture>();
    picture.image = Image::Load("images/ui/" + image + ".png");
    return widget;
}

// The four arms are children of the dot and share one image, turned by a further 90 degrees from
// one to the next.
Widget& AddCross(Object& parent) {
    Widget& cross = AddMark(parent, "Cross", "crosshair_dot", {9, 9});
    for (const auto& [name, turn] :
         {std::pair{"PointUp", 0}, {"PointLeft", 90}, {"PointDown", 180}, {"PointRight", 270}}) {
        Widget& arm = AddMark(cross.object(), name, "crosshair_arm", {8, 20});
        arm.pivot.y = 0.95f;  // draws it nearer to the centre than the point it is placed at
        arm.object().SetLocalEuler({0, 0, turn});
    }
    return cross;
}

void BuildArrow(Object& arrow) {
    constexpr float kSize = 64, kDistanceFromCentre = 190;
    auto& widget = arrow.Add<Widget>();
    widget.size = Vec2(kSize);
    // About -2.97, which puts the pivot outside the picture: turning the object swings the arrow
    // round a circle instead of spinning it in place.
    widget.pivot.y = -kDistanceFromCentre / kSize;
    arrow.Add<Picture>().image = Image::Load("images/ui/offscreen_arrow.png");
}

HitEffect& AddHitEffect(Object& object, TemplatePtr particles) {
    auto& effect = object.Add<HitEffect>();
    effect.hitParticles_red = std::move(particles);
    return effect;
}

}  // namespace

void AddAimDisplay(Object& canvas) {
    canvas.AddChild("DetectEnemy").Add<DetectEnemy>().m_arrowPrefab = Template::Make("Arrow", BuildArrow);

    Object& crosshairs = canvas.AddChild("AimPointer");
    // The list's order is cross, ring, launcher, and a mark's index in it follows from that.
    crosshairs.Add<AimPointer>().aimPointers = {
        AddCross(crosshairs),
        AddMark(crosshairs, "Ring", "crosshair_ring", Vec2(84)),
        AddMark(crosshairs, "Launcher", "crosshair_launcher", Vec2(110)),
    };
}

void AddCombatEffects(Object& sceneRoot) {
    Object& effects = sceneRoot.AddChild("CombatEffects");
    effects.Add<ExplosionPool>();
    auto& shots = effects.Add<RaycastEffect1>();
    // Three separate HitEffect components sit on this one object, one for each kind of hit; they
    // differ in their particles.
    shots.m_hitEffectStructure = AddHitEffect(effects, Effects::StructureHit());
    shots.m_hitEffectBody = AddHitEffect(effects, Effects::BodyHit());
    shots.m_hitEffectHead = AddHitEffect(effects, Effects::HeadHit());
}

}  // namespace dusk
