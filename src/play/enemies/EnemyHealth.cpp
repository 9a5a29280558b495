/*
 * Takes an enemy from full health to its removal. A shot is scaled, scored and then passed to the
 * plain overload, which alone lowers the health and starts the death. Turning, banners and the hit
 * reaction follow from the shot. Death takes the enemy off the shared list at once, but leaves the
 * body in the scene for a few seconds while timed routines disable its colliders and sink it.
 */
#include "play/enemies/EnemyHealth.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

constexpr int kHeadShotValue = 2;
constexpr int kCriticalCap = 400;
constexpr float kMaxTurnPerShot = 15;  // degrees
constexpr float kCorpseLifetime = 7;   // seconds

}  // namespace

void EnemyHealth::Wake() {
    SetBounds();
    rb = object().Get<RigidBody>();
    m_nav = object().GetInChildren<NavAgent>();
    m_enemyAnim = object().Get<EnemyAnim>();

    // Set here and not on starting: a shot may find the enemy in the very frame in which it is spawned.
    const float healthRate = Phases::m_selectedPhase ? Phases::m_selectedPhase->m_healthRate : 1;
    // A rate of 1.5 turns 100 starting points into 150.
    currentHealth = m_maxHealth = Truncate(healthRate * float(m_startingHealth));

    m_healthUI = m_ZombieHealthCanvas->Child("HealthUI");
    m_ZombieHealthCanvas->SetActive(false);
    m_zombieHealthSlider = m_healthUI->GetInChildren<Slider>();
    m_zombieHealthSlider->object().SetActive(false);
    m_zombieHealthSlider->SetMaximum(float(m_maxHealth));
    m_zombieHealthSlider->SetValue(float(currentHealth));
}

void EnemyHealth::Start() {
    // The bar leaves the enemy's own hierarchy here, so it no longer goes with the enemy and
    // Destroy has to remove it.
    if (GamePlayManager::m_canvasEnemy) m_healthUI->SetParent(&GamePlayManager::m_canvasEnemy->object(), false);
}

void EnemyHealth::Destroy() {
    // Covers enemies removed without dying; after a death the entry is already gone and this does
    // nothing.
    std::erase(EnemyManager::m_enemys, this);
    if (m_healthUI) m_healthUI->Destroy();
}

// Stores the extremes as offsets from the position, so that they can be reused as the enemy moves.
// The top comes from the head colliders alone and the rest from the body, so both lists need an
// entry.
void EnemyHealth::SetBounds() {
    for (const Ref<Collider>& head : m_headCollider) maxY = std::max(maxY, head->bounds().max().y - position().y);
    for (const Ref<Collider>& body : m_bodyCollider) {
        const Bounds bounds = body->bounds();
        minY = std::min(minY, bounds.min().y - position().y);
        maxX = std::max(maxX, bounds.max().x - position().x);
        minX = std::min(minX, bounds.min().x - position().x);
    }
    centerY = (maxY + minY) / 2;
    centerX = (maxX + minX) / 2;
}

bool EnemyHealth::HitArea(const RayHit& hit) const {
    return std::ranges::count(m_headCollider, hit.collider.get(), &Ref<Collider>::get) > 0;
}

void EnemyHealth::TakeDamage(int amount, const RayHit& hit, const Ray& ray, int soldierKind, bool isHeadShot) {
    if (m_isDead) return;
    // The head rate comes before the critical bonus, so both add up: 20 points become 70, and a
    // critical makes them 210.
    if (isHeadShot) amount = Truncate(m_HeadShotRate * float(amount));

    const bool isPlayer = soldierKind == 0;
    const bool isCritical = isPlayer && Random::Int(0, 100) <= m_criticalChance;
    // The cap limits the bonus, never the shot itself: 150 becomes 400 rather than 450, while 500
    // stays 500. Saturation keeps a huge amount from overflowing.
    if (isCritical) amount = std::max(amount, std::min(SaturatingMultiply(3, amount), kCriticalCap));

    // Once m_preDoneLevel is above zero, head shots give no points or cash here, though the
    // endless score still counts them.
    const int value = isHeadShot && GamePlayManager::m_preDoneLevel <= 0 ? kHeadShotValue : 0;
    if (isHeadShot) {
        EnemyManager::AddEndlessScore(kHeadShotValue);
        EnemyManager::AddHeadShotPoint(value, value);
    } else if (isPlayer) {
        EnemyManager::ResetComboPoint();
    }

    TakeDamage(amount);
    HitForward(ray);
    ProcHealthUI(value, value, isHeadShot, isCritical, soldierKind);
    // The call above may have killed the enemy, and a hit reaction must not disturb the death
    // animation.
    if (!m_isDead) m_enemyAnim->HitAnim(isHeadShot, LocationOf(hit));
}

void EnemyHealth::TakeDamage(int amount) {
    if (m_isDead) return;
    // Stopping at exactly zero is what lets the test below detect death, however large the damage.
    currentHealth = std::max(currentHealth - amount, 0);
    StartRoutine(ShowHealthUI());
    if (m_zombieHealthSlider) m_zombieHealthSlider->SetValue(float(currentHealth));
    if (currentHealth == 0) Death();
}

// Turns the enemy towards the shooter, by at most 15 degrees a shot: one who is 40 degrees aside
// needs three hits to be faced, by 15, 15 and 10.
void EnemyHealth::HitForward(const Ray& ray) {
    if (!m_IsRotateByHit) return;
    const float toShooter = WrapSigned(YawOf(-ray.direction) - YawOf(object().forward()));
    const float turn = std::clamp(toShooter, -kMaxTurnPerShot, kMaxTurnPerShot);
    object().SetLocalRotation(AroundAxis(kUp, turn) * object().localRotation());
}

HitLocation EnemyHealth::LocationOf(const RayHit& hit) const {
    constexpr float kFlank = 0.6f;  // of the hit area's half-width
    const Bounds area = hit.collider->bounds();
    // The offset is a share of the half-width, along the enemy's own right: 0.2 metres on a
    // half-width of 0.25 gives 0.8, a hit on the right, while 0.1 gives 0.4 and counts as front.
    const float rightward = glm::dot(hit.point - area.center, object().right()) / area.extents.x;
    if (rightward > kFlank) return HitLocation::right;
    return rightward < -kFlank ? HitLocation::left : HitLocation::front;
}

void EnemyHealth::ProcHealthUI(int headShotPoint, int headShotCash, bool isHeadShot, bool isCritical, int soldierKind) {
    if (isCritical) StartRoutine(CriticalUIEffect());
    if (soldierKind != 0) return;
    if (isHeadShot) {
        EnemyManager::AddComboPoint(headShotPoint);
        StartRoutine(HeadShotUIEffect(headShotCash));
    } else {
        EnemyManager::ResetComboPoint();
    }
}

void EnemyHealth::Death() {
    // Death can also be called directly, so a repeated call must not score or schedule the removal
    // twice.
    if (std::exchange(m_isDead, true)) return;
    if (rb) rb->SetKinematic(true);
    m_enemyAnim->DeathAnim(0);
    m_nav->SetEnabled(false);
    std::erase(EnemyManager::m_enemys, this);
    // The delay leaves time for the two routines started below.
    object().Destroy(kCorpseLifetime);
    EnemyManager::EnemyDeath(m_scoreValue);
    StartRoutine(DisableCollier());
    StartRoutine(SinkAway());
}

// A falling body still catches shots.
Routine EnemyHealth::DisableCollier() {
    co_await Seconds(1);
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

// The body is out of sight by the time it is removed.
Routine EnemyHealth::SinkAway() {
    constexpr float kSinkTime = 1.5f;
    // The depth is 35 percent of the height, but at least half a metre: a height of 1.8 gives 0.63
    // metres in 1.5 seconds, or 0.42 a second.
    const float speed = std::max(0.35f * maxY, 0.5f) / kSinkTime;
    // Sinking starts 5.5 seconds after death and fills the time left until the removal.
    co_await Seconds(kCorpseLifetime - kSinkTime);
    while (true) {
        object().SetPosition(position() - kUp * speed * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace dusk
