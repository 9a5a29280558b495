/*
 * Builds a playable scene from a named map. BuildPlayScene makes the map first, because the
 * player, the squad's points, the ambience and the quality setting all draw on it, then adds the
 * session, player, enemies, effects, air strike and interface. The helpers connect components by
 * setting their fields directly. RegisterPlayScenes binds this builder to the name of each play
 * scene.
 */
#include "content/scenes/PlayScene.h"

#include "content/maps/MapBuilder.h"
#include "content/scenes/CombatParts.h"
#include "content/scenes/SceneServices.h"
#include "content/screens/kit/Dialogs.h"
#include "content/screens/play/Hud.h"
#include "content/screens/play/PlayHintOverlays.h"
#include "content/screens/play/PlayPanels.h"
#include "content/screens/play/ResultScreen.h"
#include "content/templates/Effects.h"
#include "content/templates/Enemies.h"
#include "platform/particles/Particles.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "play/aiming/AimMove.h"
#include "play/hud/PlayUIManager.h"
#include "play/session/Bombing1.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/session/PlayerManager.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/SceneQuality1.h"

namespace dusk {
namespace {

constexpr float kSquadGunVolume = 0.5f;  // any louder, and six guns at once clip
constexpr int kAirStrikeVoices = 6;

// The holder sits between the player and the camera, so that turning it moves the view and leaves
// the player object as it is. AimMove is given the holder for this.
void AddPlayer(const BuiltMap& map) {
    Object& player = map.sceneInfo.AddChild("Player");
    Object& viewHolder = player.AddChild("PlayerSub");
    Object& camera = viewHolder.AddChild("MainCamera");
    camera.Add<Camera>();
    camera.Add<SoundListener>();

    player.Add<SoundSource>();
    player.Add<PlayerHealth>();
    player.Add<PlayerManager>();
    auto& aim = player.Add<AimMove>();
    aim.m_playerSub = viewHolder;
    aim.m_aimAngles = map.layout.aims;
    player.Add<WeaponShooting>();
}

void AddSession(Object& root, const MapLayout& layout) {
    Object& session = root.AddChild("GamePlayManager");
    auto& manager = session.Add<GamePlayManager>();
    manager.m_soldierWeaponVolume = kSquadGunVolume;
    manager.m_backgroundAmbient = session.Add<SoundSource>();
    // The layout gives only the bare name; the folder and extension are added here.
    manager.m_backgroundAmbientClip = SoundClip::Load("sounds/ambience/" + layout.ambience + ".ogg");
    ui::AddCanvas(session, "CanvasEnemy", ui::kWorldOrder);
}

// Three jets in a wedge, pulling up from their run.
void BuildFlyPast(Object& flight) {
    flight.Add<SoundSource>().clip = SoundClip::Load("sounds/blasts/jet.ogg");
    auto& jets = flight.Add<Particles>();
    // The first jet leads; the other two are 4 to either side of it, 2 lower and 2 less along z.
    for (const Vec3& place : {Vec3(0, 5.5f, 26), Vec3(-4, 3.5f, 24), Vec3(4, 3.5f, 24)}) {
        // Each jet is a layer of its own that emits one sprite. Over its life of 2.2 the
        // acceleration adds about 31 of climb, half of 13 times 2.2 squared. The sprite is clear
        // at both ends of its life, so that it neither pops in nor cuts off.
        jets.layers.push_back({.sprite = ui::Sprite("effects/jet"),
                               .blend = SpriteBlend::Plain,
                               .burst = 1,
                               .life = {2.2f},
                               .offset = place,
                               .speed = {16},
                               .acceleration = kUp * 13.0f,
                               .size = {5},
                               .roll = 0,
                               .colors = {{0, {1, 1, 1, 0}}, {0.06f, Color(1)}, {0.8f, Color(1)}, {1, {1, 1, 1, 0}}}});
    }
}

void AddAirStrike(Object& root) {
    Object& object = root.AddChild("AirStrike");
    auto& strike = object.Add<Bombing1>();
    strike.m_explosionParticles = Effects::Explosion();
    strike.m_explosionClip = SoundClip::Load("sounds/blasts/explosion_1.ogg");
    strike.flyPast = Template::Make("FlyPast", BuildFlyPast);
    for (int voice = 0; voice < kAirStrikeVoices; ++voice) object.Add<SoundSource>();
}

void AddInterface(Object& root) {
    Object& holder = root.AddChild("PlayUI");
    // The manager comes first because the hud and the panels are both passed it.
    auto& manager = holder.Add<PlayUIManager>();

    Object& hudCanvas = ui::AddCanvas(holder, "CanvasPlay");
    manager.m_playUICanvas = hudCanvas;
    AddAimDisplay(hudCanvas);
    Object& controls = AddHud(hudCanvas, manager);

    Object& panelCanvas = ui::AddCanvas(holder, "CanvasPanels", ui::kPanelOrder);
    manager.m_popupCanvas = panelCanvas;
    AddPlayPanels(panelCanvas, manager);
    manager.m_endPlayUI = AddResultScreen(panelCanvas);

    // m_addAmmoUI is dereferenced here, so it has to be set by now; keep this after the calls that
    // are given the manager.
    AddPlayHints(root, controls, *manager.m_addAmmoUI);
    ui::AddPopups(root);
}

}  // namespace

void BuildPlayScene(Object& root, const std::string& sceneName) {
    const BuiltMap map = BuildMap(root, sceneName);
    // Point1 too: a member stands there when a phase puts the player elsewhere.
    map.sceneInfo.Child("SoldierPoints/Point1").Add<SoldierPoint>();
    for (Object* point : map.squadPoints) point->Add<SoldierPoint>();
    root.AddChild("Quality").Add<SceneQuality1>().m_highObjects.m_objects = {map.decoration};

    AddSceneServices(root);
    AddSession(root, map.layout);
    AddPlayer(map);
    AddEnemyManager(root);
    AddCombatEffects(root);
    AddAirStrike(root);
    AddInterface(root);
}

void RegisterPlayScenes() {
    for (const std::string& name : PlaySceneNames()) {
        // Captures the name by value: the builder can outlive the loop, and a reference to its
        // variable would dangle.
        Scenes::Register(name, [name](Object& root) { BuildPlayScene(root, name); });
    }
}

}  // namespace dusk
