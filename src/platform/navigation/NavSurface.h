#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

class dtCrowd;

namespace dusk {

class NavAgent;

// Gives a scene its navigation mesh, which is in world space, and steers the agents on it. One to a scene.
class NavSurface : public Component {
public:
    explicit NavSurface(std::shared_ptr<const NavMesh> mesh);
    ~NavSurface() override;

    const NavMesh& mesh() const { return *mesh_; }

    void Enable() override;
    void Disable() override;

    // For the frame loop.
    static void MoveAgents();

private:
    friend class NavAgent;

    void Advance(float delta);
    void StepCrowd();
    void Admit(NavAgent& agent);
    void Dismiss(NavAgent& agent);
    void BeginStep(NavAgent& agent);
    static void DecideOnShoving(NavAgent& agent, const std::vector<NavAgent*>& agents);
    static void KeepApart(NavAgent& one, NavAgent& other);
    void EndStep(NavAgent& agent);

    std::shared_ptr<const NavMesh> mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    float unstepped_ = 0;  // seconds
};

}  // namespace dusk
