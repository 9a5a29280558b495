#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace dusk {

// A level rectangle on the ground of a map, in world space.
struct PathBox {
    // Any point of the box, each equally likely.
    Vec3 RandomPoint() const;

    Vec3 position{0};  // the centre
    float yaw = 0;     // degrees
    float sizeX = 1;   // metres
    float sizeZ = 1;
};

// One box of a path, with the spot in it that an enemy walks to.
class WayPoint {
public:
    static constexpr float kArrivalDistance = 0.8f;

    WayPoint() = default;
    explicit WayPoint(const PathBox& box) : point(box) {}

    const Vec3& position() const { return point.position; }

    // Drawn in the box on first use, then kept.
    const Vec3& destination();

    // The horizontal distance to the destination.
    float Distance(const Vec3& p);
    bool Arrived(const Vec3& p) { return Distance(p) < kArrivalDistance; }

    // The yaw in degrees, within (-180, 180], that turns the player's forward onto the box; positive is to the right.
    float angleFromPlayer(const Vec3& playerPosition, const Vec3& playerForward) const;

    PathBox point;

private:
    std::optional<Vec3> m_destination;
};

// An enemy path. It is a plain value: each enemy walks a copy, and so draws destinations of its own.
struct WayPoints {
    std::string name;  // unique within its map
    PathBox m_spawnPoint;
    WayPoint m_firstPoint;
    std::vector<WayPoint> m_wayPoints;  // between the first and the end point
    WayPoint m_endPoint;
    bool m_isDog = false;
    bool m_isGiant = true;
};

}  // namespace dusk
