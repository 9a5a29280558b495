/*
 * Points arrows at enemies outside the camera's view and records the side of the nearest, which
 * AimMove reads to choose a preset. Every few frames Frame steps the pulse and has MarkEnemies
 * redo the arrows. These come from a pool that grows on demand, and spare ones are hidden by zero
 * alpha rather than removed.
 */
#include "play/aiming/DetectEnemy.h"

#include <limits>

#include "platform/core/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Picture.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

bool IsOnScreen(const Camera& camera, Vec3 point) {
    const Vec3 view = camera.ToViewport(point);
    // A point behind the camera can also project into the 0 to 1 square, so the depth has to be
    // positive.
    return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

}  // namespace

void DetectEnemy::Start() { Arrow(19); }

Picture& DetectEnemy::Arrow(size_t index) {
    while (m_imgList.size() <= index) {
        Object& arrow = m_arrowPrefab->Instantiate(&object());
        m_imgList.emplace_back(arrow.GetInChildren<Picture>())->color = {1, 0, 0, 0};
    }
    return *m_imgList[index];
}

void DetectEnemy::Frame() {
    if (GamePlayManager::isGamePlayEnd) {
        for (const auto& arrow : m_imgList) arrow->color.a = 0;
        return;
    }
    // The first pass comes on the fifth frame and later ones four frames apart.
    if (++count <= 4) return;
    count = 1;

    if (m_transparency > m_maxTransparency - 1) m_operator = -1;
    if (m_transparency < 1) m_operator = 1;
    m_transparency += m_operator;
    MarkEnemies();
}

void DetectEnemy::MarkEnemies() {
    const Camera& camera = *GamePlayManager::m_mainCamera1;
    const Object& eye = camera.object();
    const Quat unturn = AroundAxis(kUp, -YawOf(eye.right()) + 90);
    const float pulse = float(m_transparency) / m_maxTransparency;
    float nearest = std::numeric_limits<float>::max();

    m_angles.clear();
    for (const auto& enemy : EnemyManager::m_enemys) {
        const Vec3 center = enemy->center();
        if (IsOnScreen(camera, center)) continue;

        const float distance = glm::distance(center, eye.position());
        // Leads from the point straight ahead at the enemy's distance to the enemy itself, with
        // the camera's yaw taken out, so that x is to its right and y is up.
        const Vec3 aside = unturn * (center - eye.position() - distance * eye.forward());
        if (distance < nearest) {
            nearest = distance;
            closestEnemySide = aside.x < 0 ? -1 : 1;
        }

        // TakeAngle adds one entry for each arrow, so the size of m_angles is the index of the
        // next unused arrow.
        Picture& arrow = Arrow(m_angles.size());
        // Before the pulse, an enemy 10 away gives 0.45, and one 20 or more away gives 0.1.
        arrow.color.a = std::clamp((1 - distance / 20) * 0.7f + 0.1f, 0.1f, 0.7f) * pulse;
        const float fromUp = AngleBetween(aside, kUp);
        const int clockwise = TakeAngle(Truncate(aside.x < 0 ? 360 - fromUp : fromUp));
        arrow.object().SetLocalEuler({0, 0, -clockwise});
    }
    for (size_t unused = m_angles.size(); unused < m_imgList.size(); ++unused) m_imgList[unused]->color.a = 0;
}

// The nearest free degree, so that arrows in one direction fan out a little.
int DetectEnemy::TakeAngle(int wanted) {
    for (const int offset : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}) {
        if (std::ranges::find(m_angles, wanted + offset) == m_angles.end())
            return m_angles.emplace_back(wanted + offset);
    }
    // With all thirteen degrees taken the arrow overlaps another, yet still gets its entry.
    return m_angles.emplace_back(wanted);
}

}  // namespace dusk
