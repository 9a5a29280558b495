/*
 * Registers one builder for each authored enemy name and puts together the spawner of a play
 * scene. A builder adds the play components, fills them from the enemy's data, hangs the model
 * below them, and then measures out navigation, hit areas and a health bar. Hit areas look up
 * bones by name, so the model has to be instantiated before them. The measurements and the
 * animator controller are made by the first build of a kind and shared by the later ones.
 */
#include "content/templates/Enemies.h"

#include <fmt/core.h>

#include "content/templates/Definitions.h"
#include "content/templates/EnemyBody.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/HitAreas.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyAttack.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/enemies/EnemyMovement.h"

namespace dusk {
namespace {

using When = AnimatorCondition;

// The states of walks, attacks and deaths are numbered from 0, and the same number is what
// WalkingType, AttackType and DeathType are compared with: DeathType 2 plays Death2.
constexpr int kWalkCount = 3;
constexpr int kAttackCount = 3;
constexpr int kDeathCount = 4;
constexpr int kGrowlCount = 8;

// `clip` is also the name of the state, and `hitType` is the value of the parameter HitType that
// picks it.
struct HitReaction {
    const char* clip;
    float hitType;
};
constexpr HitReaction kHitReactions[] = {
    {"HitFront", 0}, {"HitFront2", 0.5f}, {"HitRight", 1}, {"HitLeft", 2}, {"HitHead", 3},
};

// Death outranks a strike, a strike a hit, and a hit the walk. A reaction is played in the time that the enemy stands.
AnimatorControllerPtr MakeController(const Model& model, float hitPause) {
    std::vector<AnimatorState> states{{.name = "Idle", .clip = model.FindClip("Idle"), .loop = true}};
    std::vector<AnimatorTransition> transitions;
    // The reference points into `states` and dies when a later call makes the vector grow, so use
    // it before adding the next state.
    const auto addState = [&](const std::string& name) -> AnimatorState& {
        return states.emplace_back(AnimatorState{.name = name, .clip = model.FindClip(name)});
    };
    // An action starts on its trigger if its variant matches and the enemy is not dead, and goes
    // back to Idle once 90% of it has played. The transitions name their states, so they can be
    // listed before the state exists.
    const auto addAction = [&](const std::string& name, const char* trigger, const When& variant) -> AnimatorState& {
        const std::vector when{When::Triggered(trigger), variant, When::Is("IsDeath", 0)};
        transitions.push_back({.to = name, .when = when, .fade = 0.08f});
        transitions.push_back({.from = name, .to = "Idle", .afterProgress = 0.9f, .fade = 0.1f});
        return addState(name);
    };

    // These loops append their transitions in the order of the ranking above, so keep deaths first
    // and walks last. A death gets no way back to Idle.
    for (int i = 0; i < kDeathCount; ++i) {
        const AnimatorState& death = addState(fmt::format("Death{}", i));
        transitions.push_back({.to = death.name, .when = {When::Triggered("Die"), When::Is("DeathType", float(i))}});
    }
    for (int i = 0; i < kAttackCount; ++i) {
        // At this speed a strike of 1 s is over in 0.8 s.
        addAction(fmt::format("Attack{}", i), "Attack", When::Is("AttackType", float(i))).speed = 1.25f;
    }
    for (const auto& [clip, hitType] : kHitReactions) {
        AnimatorState& hit = addAction(clip, "Hit", When::Is("HitType", hitType));
        // A clip of 0.9 s and a pause of 0.3 s give a speed of 3, so the reaction ends with the
        // pause. Without a clip or a pause the speed keeps its default, which also avoids a
        // division by zero.
        if (hit.clip && hitPause > 0) hit.speed = hit.clip->length / hitPause;
    }
    for (int i = 0; i < kWalkCount; ++i) {
        AnimatorState& walk = addState(fmt::format("Walk{}", i));
        walk.loop = true;
        walk.speedParameter = "Pace";
        // A walk starts above 0.25 but ends below 0.12, so a pace that wavers around one value
        // does not flicker between the two states. At 0.2 a standing enemy stays in Idle and a
        // walking one walks on.
        const std::vector moving{When::Above("Pace", 0.25f), When::Is("IsWalking", 1),
                                 When::Is("WalkingType", float(i))};
        transitions.push_back({.from = "Idle", .to = walk.name, .when = moving, .fade = 0.2f});
        transitions.push_back({.from = walk.name, .to = "Idle", .when = {When::Below("Pace", 0.12f)}, .fade = 0.3f});
    }
    return std::make_shared<AnimatorController>(std::move(states), transitions);
}

// The collider gets an object of its own beside `node`, so that it has its own layer and follows the same bone.
Collider& AddHitArea(const Object& node, Layer layer, const Shape& shape) {
    // The area is a sibling of `node`, so shapes are given in the space of the parent, with the
    // node's local position as a point in it.
    Object& area = node.parent()->AddChild(node.name + "Area");
    area.layer = layer;
    return area.Add<Collider>(shape);
}

void AddHitAreas(Object& enemy, EnemyHealth& health, const EnemyBody& body) {
    // Wide enough for a body that has fallen at full length, and for a dog's leap.
    enemy.Add<HitAreas>(kUp * body.height * 0.3f, std::max(body.height * 1.35f, 2.2f));

    const Object& head = enemy.Descendant(body.head.node);
    const Shape skull = Shape::Sphere(body.head.radius, head.localPosition());
    health.m_headCollider.emplace_back(AddHitArea(head, Layer::EnemyHead, skull));
    for (const EnemyBody::Limb& limb : body.body) {
        const Object& from = enemy.Descendant(limb.from);
        const Vec3 to = enemy.Descendant(limb.to).localPosition();
        const Shape capsule = Shape::Capsule(from.localPosition(), to, limb.radius);
        health.m_bodyCollider.emplace_back(AddHitArea(from, Layer::EnemyBody, capsule));
    }

    // Explosions count their damage for each collider, so they have one to themselves.
    Object& blast = enemy.AddChild("BlastArea");
    blast.layer = Layer::EnemyBlast;
    // The ends are drawn in by the radius so that the round caps stop at the ground and at the
    // full height: 1.8 m with a radius of 0.3 m gives ends at 0.3 and 1.5. A body lower than two
    // radii gets both ends at one point, which makes a sphere.
    const float radius = body.agentRadius;
    blast.Add<Collider>(Shape::Capsule(kUp * radius, kUp * std::max(body.height - radius, radius), radius));
}

Widget& AddBarPart(Object& parent, const char* name, const char* image, Color color) {
    Object& part = parent.AddChild(name);
    Widget& widget = part.Add<Widget>();
    Picture& picture = part.Add<Picture>();
    picture.image = Image::Load(image);
    picture.color = color;
    picture.fit = Picture::Fit::Slice;
    picture.border = 8;
    picture.imageScale = 0.5f;
    return widget;
}

void AddHealthBar(Object& enemy, EnemyHealth& health) {
    health.m_ZombieHealthCanvas = enemy.AddChild("ZombieHealthCanvas");
    Object& bar = health.m_ZombieHealthCanvas->AddChild("HealthUI");
    bar.Add<Widget>();

    Widget& track = AddBarPart(bar, "Slider", "images/ui/bar_track.png", Color(1));
    track.size = {96, 12};
    track.position = {0, 6};
    // The fill is a child of the track and is anchored to its opposite corners, so it takes its
    // size from the track.
    Widget& fill = AddBarPart(track.object(), "Fill", "images/ui/bar_fill.png", Rgb(0xE0382B));
    fill.anchorMin = anchor::kBottomLeft;
    fill.anchorMax = anchor::kTopRight;
    track.object().Add<Slider>().fill = fill;
}

// What all enemies of one template share.
struct Kind {
    EnemyBody body;
    // Null until the first build, which BuildEnemy takes as the sign that `body` is not loaded
    // either.
    AnimatorControllerPtr controller;
};

void BuildEnemy(Object& enemy, const std::string& name, Kind& kind) {
    auto& health = enemy.Add<EnemyHealth>();
    auto& anim = enemy.Add<EnemyAnim>();
    auto& movement = enemy.Add<EnemyMovement>();
    // This comes before MakeController, which reads the hit pause from `movement`.
    FillEnemy(health, movement, enemy.Add<EnemyAttack>(), name);

    const Model& model = Model::Load("models/enemies/" + name + ".glb");
    // Both parts are made before `kind` is assigned, so a failed load leaves it empty and the next
    // build tries again.
    if (!kind.controller) kind = {EnemyBody::Load(name), MakeController(model, movement.m_hitPauseWlakTime)};
    Object& figure = enemy.AddChild("Figure");
    model.Instantiate(figure);
    anim.m_bodyTransform = figure;
    anim.m_animator = figure.Add<Animator>(kind.controller);
    // The rate is the inverse of the clip's own speed, so 0.8 m/s gives 1.25. The order is that of
    // the walk clips, and a speed must not be zero.
    for (const float speed : kind.body.walkSpeeds) anim.m_walkAnimDatas.push_back({.animSppedRate = 1 / speed});

    auto& agent = enemy.Add<NavAgent>();
    agent.speed = 0;
    agent.radius = kind.body.agentRadius + 0.08f;  // room for the arms
    agent.height = kind.body.height;
    // Faster enemies turn faster: a basic speed of 1.5 gives 250.
    agent.turnSpeed = 160 + 60 * movement.m_basicSpeed;
    enemy.Add<BlobShadow>().radius = 1.8f * kind.body.agentRadius;

    AddHitAreas(enemy, health, kind.body);
    AddHealthBar(enemy, health);
}

}  // namespace

// Registering loads no model. Copies of a builder share its Kind through the pointer, so they also
// share what the first build loaded.
void RegisterEnemyTemplates() {
    for (const std::string& name : AuthoredEnemyNames()) {
        Templates::Register(EnemyManager::kEnemyFolder + name,
                            [name, kind = std::make_shared<Kind>()](Object& enemy) { BuildEnemy(enemy, name, *kind); });
    }
}

void AddEnemyManager(Object& sceneRoot) {
    Object& spawner = sceneRoot.AddChild("EnemyManager");
    auto& manager = spawner.Add<EnemyManager>();
    manager.m_zombieAudio = spawner.Add<SoundSource>();
    // The sound files count from 1, unlike the animation states.
    for (int i = 1; i <= kGrowlCount; ++i) {
        manager.m_zombieClips.push_back(SoundClip::Load(fmt::format("sounds/enemies/growl_{}.ogg", i)));
    }
}

}  // namespace dusk
