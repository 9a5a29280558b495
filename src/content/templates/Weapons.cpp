/*
 * Builds each gun from three sources: its weapon data, its entry in a shared JSON file, and the
 * named nodes and clips of its model. The common parts are wired first, and the entry's
 * "presentation" then picks the step that adds the effects of that sort of gun. That step runs
 * last, so it can use the muzzle and override common values. Errors on the way are thrown again
 * with the weapon's key. The bomb has a builder of its own and goes round all this.
 */
#include "content/templates/Weapons.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "content/templates/Definitions.h"
#include "content/templates/Effects.h"
#include "content/templates/Projectiles.h"
#include "content/templates/SoldierAnimations.h"
#include "data/catalogue/ItemManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/particles/Particles.h"
#include "platform/render/Model.h"
#include "play/weapons/Launchers.h"
#include "play/weapons/SpecialGuns.h"

namespace dusk {
namespace {

constexpr const char* kLooksFile = "models/weapons/guns.json";

// Puts a gun together from its model and its entry in guns.json.
class GunBuilder {
public:
    // The builder keeps references to the object and the entry, so both must outlive it. The
    // shooter is added here, so the object needs nothing but its WeaponInfo beforehand.
    GunBuilder(Object& object, const nlohmann::json& look)
        : object_(object),
          look_(look),
          model_(Model::Load(fmt::format("models/weapons/{}.glb", Text("model")))),
          gun_(object.Add<GenericShooter>()) {}

    void Build();

private:
    void AddCommon() { object_.Add<GunEffect>(); }
    void AddMachinegun();
    void AddMinigun();
    void AddRevolver();
    void AddShotgun();
    void AddAkimbo();
    void AddSlugger();
    void AddRocketLauncher();

    // A missing key throws, and BuildGun adds the weapon's key to the message.
    std::string Text(const char* name) const { return look_.at(name).get<std::string>(); }
    float FlashSize() const { return look_.at("flashSize").get<float>(); }
    Object& Node(const std::string& name) const { return object_.Descendant(name); }
    SoundClipPtr Sound(const char* action) const {
        return SoundClip::Load(fmt::format("sounds/guns/{}_{}.ogg", Text("sound"), action));
    }
    // For clips that a gun can't do without. Where a clip may be absent, call FindClip on the
    // model and accept null, as Build does for "Reload".
    ClipPtr Motion(const std::string& name) const {
        ClipPtr clip = model_.FindClip(name);
        if (!clip) throw FatalError(fmt::format("{} has no clip {}", model_.path, name));
        return clip;
    }

    Object& object_;
    // Members are initialised in the order of their declaration, and loading `model_` reads its
    // name through `look_`, so this must stay above it.
    const nlohmann::json& look_;
    const Model& model_;
    GenericShooter& gun_;
};

void GunBuilder::Build() {
    // Node searches the object's descendants, so the model's nodes have to be in place before the
    // lookups below.
    model_.Instantiate(object_);
    object_.Add<ClipPlayer>();

    gun_.myAudioSource = object_.Add<SoundSource>();
    gun_.fireAudioSource = object_.Add<SoundSource>();
    gun_.fireSound = Sound("fire");
    gun_.reloadSound = Sound("reload");
    gun_.emptySound = Sound("empty");
    gun_.switchWeaponClip = Sound("switch");
    gun_.fireAnim = Motion("Fire");
    gun_.readyAnim = Motion("Ready");
    gun_.reloadAnim = model_.FindClip("Reload");  // none on guns that load one round at a time

    // Set before the flame, and before the presentation steps that hang particles or smoke on it.
    gun_.m_muzzle = Node("Muzzle");
    gun_.m_gunFlash2 = Effects::AddMuzzleFlame(*gun_.m_muzzle, FlashSize());
    gun_.m_gunLinePrefab = Effects::Tracer();
    gun_.m_gunLineWidth = 0.02f;
    gun_.shellPos = Node("ShellPos");
    if (look_.contains("casing")) gun_.shell = CasingTemplate(Text("casing"));
    if (look_.contains("hiddenOnReload")) gun_.clipShell = Node(Text("hiddenOnReload"));
    // Needs the WeaponInfo to be filled already. Guns with one projectile a shot keep the default
    // size, unless their presentation sets another.
    if (object_.Require<WeaponInfo>().m_projectileCount > 1) gun_.m_particleBaseSize = 0.65f;

    gun_.m_equipPoint = Node("equipPoint");
    gun_.m_SoldierAC = SoldierAnimations(Text("hold"));
    for (const auto& arms : look_.at("arms")) gun_.m_bodyObjects.emplace_back(Node(arms.get<std::string>()));

    // An unknown presentation makes `at` throw, so a typing error in the JSON stops the build with
    // the weapon's key in the message.
    static const std::map<std::string, void (GunBuilder::*)()> kPresentations = {
        {"common", &GunBuilder::AddCommon},   {"machinegun", &GunBuilder::AddMachinegun},
        {"minigun", &GunBuilder::AddMinigun}, {"revolver", &GunBuilder::AddRevolver},
        {"shotgun", &GunBuilder::AddShotgun}, {"akimbo", &GunBuilder::AddAkimbo},
        {"slugger", &GunBuilder::AddSlugger}, {"rpg", &GunBuilder::AddRocketLauncher},
    };
    (this->*kPresentations.at(Text("presentation")))();
}

void GunBuilder::AddMachinegun() {
    auto& effect = object_.Add<MachinegunEffect>();
    // The component fixes how many rounds are shown, and the model's nodes count from 1: index 0
    // is Bullet1.
    for (size_t i = 0; i < effect.bullets.size(); ++i) effect.bullets.at(i) = Node(fmt::format("Bullet{}", i + 1));
    gun_.reload2Anim = Motion("Reload2");
    gun_.reload2Sound = Sound("reload2");
}

void GunBuilder::AddMinigun() {
    auto& effect = object_.Add<MinigunEffect>();
    effect.barrels = Node("Barrels");
    effect.servosound = Sound("servo");
    effect.servoAudioSource = object_.Add<SoundSource>();
    // This comes on top of the flame that Build has put on the same muzzle.
    gun_.m_gunFlash1 = Effects::AddMuzzleParticles(*gun_.m_muzzle, FlashSize());
    gun_.m_particleBaseSize = 0.8f;
}

// Each chamber has its own round and its own loading clip, so index 0 takes Bullet1 and ReloadB1.
// The opening and closing clips frame them.
void GunBuilder::AddRevolver() {
    auto& effect = object_.Add<RevolverEffect>();
    for (int i = 0; i < RevolverEffect::clipSize; ++i) {
        effect.bullets.at(i) = Node(fmt::format("Bullet{}", i + 1));
        effect.reloadBAnims.at(i) = Motion(fmt::format("ReloadB{}", i + 1));
    }
    effect.toreloadAnim = Motion("ToReload");
    effect.reloadlastAnim = Motion("ReloadLast");
    effect.toreloadSound = Sound("open");
    effect.reloadonceSound = Sound("load");
    effect.reloadlastSound = Sound("close");
}

// Unlike the revolver, one ReloadOnce clip serves for each shell that is loaded.
void GunBuilder::AddShotgun() {
    auto& effect = object_.Add<ShotgunEffect2>();
    effect.handshell = Node("HandShell");
    effect.pumpAnim = Motion("Pump");
    effect.toreloadAnim = Motion("ToReload");
    effect.reloadonceAnim = Motion("ReloadOnce");
    effect.reloadlastAnim = Motion("ReloadLast");
    effect.pumpSound = Sound("pump");
    effect.reloadonceSound = Sound("load");
    effect.reloadlastSound = Sound("last");
    gun_.shellejectdelay = 0.15f;  // when the pump is fully back
}

// Each pistol has its own clip, sound source, muzzle and ejection point, numbered from 1. Build
// has already asked for the plain Fire, Muzzle and ShellPos, so the model needs those as well.
void GunBuilder::AddAkimbo() {
    int number = 0;
    for (AkimboShooterEffect::Pistol& pistol : object_.Add<AkimboShooterEffect>().pistols) {
        const std::string suffix = std::to_string(++number);
        pistol.fireAnim = Motion("Fire" + suffix);
        pistol.fireAudioSource = object_.Add<SoundSource>();
        pistol.m_muzzle = Node("Muzzle" + suffix);
        pistol.shellPos = Node("ShellPos" + suffix);
        pistol.m_gunFlash = Effects::AddMuzzleParticles(*pistol.m_muzzle, FlashSize());
    }
}

void GunBuilder::AddSlugger() {
    auto& effect = object_.Add<SluggerEffect>();
    effect.projectile = GrenadeTemplate();
    effect.projectilePos = Node("ProjectilePos");
    effect.m_speed = 42;
}

void GunBuilder::AddRocketLauncher() {
    auto& effect = object_.Add<RPGEffect>();
    effect.projectile = RocketTemplate();
    effect.projectilePos = Node("ProjectilePos");
    // The rocket seen in the tube is a node of the gun's model, separate from the projectile that
    // is launched.
    effect.rocket = Node("Rocket");
    effect.muzzlesmoke = Effects::AddLauncherSmoke(*gun_.m_muzzle);
    effect.m_speed = 25;

    // The tube is beside the eye, so it is turned in to meet the line of sight at a usual distance.
    const Vec3 sighted = object_.PointToWorld(kForward * 20.0f);
    // Worked out once, in the pose at build time; as a child of the gun the launch point keeps
    // this angle when the gun turns. A tube 0.2 m to the side is turned in by about 0.6 degrees.
    effect.projectilePos->SetForward(sighted - effect.projectilePos->position());
}

// The try covers the whole body, including the first read of the JSON. That read happens once, and
// its result stays alive for the references that GunBuilder keeps.
void BuildGun(Object& gun, const std::string& key) try {
    static const nlohmann::json looks = ReadJsonAsset(kLooksFile);
    // Comes before the GunBuilder, because Build requires a WeaponInfo and reads its projectile
    // count.
    FillWeaponInfo(gun.Add<WeaponInfo>(), key);
    GunBuilder(gun, looks.at(key)).Build();
} catch (const std::exception& error) {
    throw FatalError(fmt::format("the weapon {} ({}): {}", key, kLooksFile, error.what()));
}

}  // namespace

void RegisterWeaponTemplates() {
    for (const std::string& key : AuthoredWeaponKeys()) {
        // Spelled as a Builder, because a bare lambda with a capture and the function BuildBomb
        // have no common type for the choice below.
        const Builder buildGun = [key](Object& gun) { BuildGun(gun, key); };
        Templates::Register(ItemManager::kWeaponFolder + key, key == "Bomb" ? BuildBomb : buildGun);
    }
}

}  // namespace dusk
