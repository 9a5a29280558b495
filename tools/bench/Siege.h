#pragma once

#include <string>
#include <vector>

#include "data/phases/WayPoints.h"
#include "drive/Hands.h"
#include "platform/core/Random.h"

namespace dusk::bench {

// The worst that a play can be, kept up for as long as it is stepped: a fixed number of living enemies of every kind in
// view and closing in, six members shooting, and the player sweeping the crowd with a minigun that never runs dry.
// Enemies fall at a fixed rate, so that the figures do not move with the weapons' balance.
class Siege {
public:
    static constexpr int kSquadSize = 6;

    // Asks for an endless play on any play scene, with no waves of its own.
    static void Request(const std::string& scene);

    // Once that scene has started.
    Siege(HeadlessHost& host, int enemyCount);
    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;
    ~Siege() { hands_.LetGo(); }

    // One frame, with its deaths and spawns.
    void Step();
    void Run(float seconds);

private:
    void FindOpenGround();
    void SeatWholeSquad();
    void ThinCrowd();
    void Spawn();
    void WorkMinigun();

    HeadlessHost& host_;
    Hands hands_;
    RandomStream chance_;
    int enemyCount_;
    std::vector<std::string> kinds_;
    std::vector<Vec3> openGround_;
    WayPoint goal_;
    int frame_ = 0;
    size_t spawned_ = 0;
};

}  // namespace dusk::bench
