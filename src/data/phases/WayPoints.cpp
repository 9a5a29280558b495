/*
 * Turns a path box into a concrete spot to walk to and measures how a player or enemy stands to
 * it. The distance is taken to the drawn destination, the bearing to the box's centre.
 */
#include "data/phases/WayPoints.h"

#include <cmath>

#include "platform/core/Random.h"

namespace dusk {

Vec3 PathBox::RandomPoint() const {
    const float x = Random::Float(-0.5f * sizeX, 0.5f * sizeX);
    const float z = Random::Float(-0.5f * sizeZ, 0.5f * sizeZ);
    // At yaw 90 a local offset of (0, 1) becomes (1, 0) in x and z.
    const float sine = std::sin(glm::radians(yaw));
    const float cosine = std::cos(glm::radians(yaw));
    return position + Vec3(x * cosine + z * sine, 0, z * cosine - x * sine);
}

const Vec3& WayPoint::destination() {
    if (!m_destination) m_destination = point.RandomPoint();
    return *m_destination;
}

float WayPoint::Distance(const Vec3& p) {
    const Vec3 offset = destination() - p;
    return std::hypot(offset.x, offset.z);
}

float WayPoint::angleFromPlayer(const Vec3& playerPosition, const Vec3& playerForward) const {
    const Vec3 toBox = position() - playerPosition;
    const float ahead = toBox.x * playerForward.x + toBox.z * playerForward.z;
    const float right = toBox.x * playerForward.z - toBox.z * playerForward.x;
    const float angle = glm::degrees(std::atan2(right, ahead));
    // atan2 can give exactly -180 for a box straight behind; folding it keeps the range half-open.
    return angle <= -180 ? 180 : angle;
}

}  // namespace dusk
