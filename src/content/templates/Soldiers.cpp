/*
 * Registers a builder for each authored squad member. A build puts the model on a child object and
 * the play components on the root, then links the two through named nodes of the skeleton. The
 * model therefore has to be instantiated before those nodes are looked up.
 */
#include "content/templates/Soldiers.h"

#include "content/templates/Definitions.h"
#include "data/catalogue/ItemManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "platform/scene/Template.h"
#include "play/squad/AniEvent.h"
#include "play/squad/SoldierAI.h"
#include "play/squad/SoldierManager.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {
namespace {

void BuildSoldier(Object& soldier, const std::string& key) {
    const Model& model = Model::Load("models/squad/" + key + ".glb");
    Object& figure = soldier.AddChild("Figure");
    model.Instantiate(figure);
    // His gun brings the controller. Its muzzle hangs on his bones, so they must never lag.
    auto& animator = figure.Add<Animator>();
    // The controller of a gun names its clips without any motion in them, such as "AimRifle", and
    // these are the clips that stand in by name.
    animator.ownClips = model.clips;
    animator.alwaysPosed = true;
    figure.Add<AniEvent>();

    auto& info = soldier.Add<SoldierInfo>();
    FillSoldierInfo(info, key);
    info.m_equipPoint = figure.Descendant("equipPoint");
    info.m_spine = figure.Descendant("spine");

    soldier.layer = Layer::Soldier;
    // With its round caps the capsule reaches from the ground to 1.83 m.
    soldier.Add<Collider>(Shape::Capsule(kUp * 0.28f, kUp * 1.55f, 0.28f));
    soldier.Add<BlobShadow>();
    soldier.Add<WeaponShooting>();
    soldier.Add<SoldierAI>();
    soldier.Add<SoldierManager>();
}

}  // namespace

void RegisterSoldierTemplates() {
    for (const std::string& key : AuthoredSoldierKeys()) {
        Templates::Register(ItemManager::kSoldierFolder + key, [key](Object& soldier) { BuildSoldier(soldier, key); });
    }
}

}  // namespace dusk
