// What the rules need of each of the ten enemies.

#include "platform/animation/Animator.h"
#include "platform/physics/HitAreas.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "play/enemies/EnemyAnim.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

// Starts a play with the waves held back, so that the enemies present are the ones a test stands
// up itself.
class EnemyTemplatesTest : public ArenaTest {
protected:
    EnemyTemplatesTest() {
        Start(kEliminationDay);
        HoldTheWaves();
    }

    // Runs the check on a fresh enemy for each template name of each type, one at a time. Since
    // the enemy is destroyed before the next is made, a check may count colliders near it without
    // meeting its predecessor.
    template <class Check>
    void ForEachEnemy(Check check) {
        for (const auto& [type, names] : EnemyTemplateNames) {
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                EnemyHealth& enemy = Stand({0, 0, 6}, name);
                check(enemy, *enemy.m_enemyAnim->m_animator);
                enemy.object().Destroy();
                // The step gives the destruction a frame to run before the next enemy stands on
                // the same spot.
                host.Step();
            }
        }
    }

    // The middle of the skin that the head bone moves: where the player sees the head.
    static Vec3 VisibleHead(const Object& enemy) {
        const MeshView& view = enemy.Descendant("Body").Require<MeshView>();
        const Object* head = &enemy.Descendant("head");
        // The joint's index is its place in the view's list. The same index picks its inverse bind
        // matrix and is what the vertices' influences refer to.
        const size_t joint = std::ranges::find(view.joints, head, &Ref<Object>::get) - view.joints.begin();
        // Takes a vertex from the bind pose into the head bone's space, and from there to the
        // world in the current pose.
        const Mat4 skinning = head->worldMatrix() * view.skin->inverseBinds.at(joint);
        const MeshPart& part = view.mesh->parts.at(0);
        // The limits start inverted, so the first vertex that counts sets both. If none counted,
        // the result would be the origin.
        Vec3 low(1e9f);
        Vec3 high(-1e9f);
        for (size_t i = 0; i < part.vertices.size(); ++i) {
            // One bone's matrix places a vertex correctly only if that bone has nearly all its
            // weight, so skin blended with the neck is left out.
            if (part.influences[i].joints[0] != joint || part.influences[i].weights[0] < 0.9f) continue;
            const Vec3 position(skinning * Vec4(part.vertices[i].position, 1));
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        return (low + high) / 2.0f;
    }
};

TEST_F(EnemyTemplatesTest, OnWakingEachHasHealthBoundsAndOneColliderForExplosions) {
    ForEachEnemy([](EnemyHealth& enemy, Animator&) {
        EXPECT_GT(enemy.currentHealth, 0);
        EXPECT_NEAR(enemy.minExtents().y, 0, 0.15f);
        EXPECT_GT(enemy.maxExtents().y, 0.6f);
        EXPECT_LT(enemy.maxExtents().y, 3);
        EXPECT_LT(glm::length(Horizontal(enemy.center() - enemy.position())), 0.3f);
        // The wide radius would also catch a second blast collider on the enemy, which would make
        // one explosion count twice.
        EXPECT_EQ(Physics::OverlapSphere(enemy.position(), 5, MaskOf(Layer::EnemyBlast)).size(), 1u);
    });
}

TEST_F(EnemyTemplatesTest, ARayAtTheVisibleHeadIsAHeadShotThroughoutEveryWalk) {
    ForEachEnemy([](EnemyHealth& enemy, Animator& animator) {
        for (const char* walk : {"Walk0", "Walk1", "Walk2"}) {
            for (int step = 0; step < 24; ++step) {
                animator.Play(walk, float(step) / 24);
                // The bones must be in the new pose before VisibleHead reads the head's matrix.
                animator.Pose();
                const Vec3 head = VisibleHead(enemy.object());
                // With the enemy at z 6, these eyes are about 3, 30 and 10 away, all within the
                // ray's 50.
                for (const Vec3& eye : {Vec3(0, 1.5f, 3), Vec3(0, 1.5f, -24), Vec3(5, 1.5f, -3)}) {
                    // Body areas are included so that one covering the head shows up as a wrong
                    // hit instead of being passed through.
                    const LayerMask areas = MaskOf({Layer::EnemyHead, Layer::EnemyBody});
                    const auto hit = Physics::CastRay({eye, Normalized(head - eye)}, 50, areas);
                    EXPECT_TRUE(hit && enemy.HitArea(*hit)) << walk << " step " << step << " from z " << eye.z;
                }
            }
        }
    });
}

TEST_F(EnemyTemplatesTest, HitAreasStayWithinReachOfQueriesAndTheDeadLieOnTheGround) {
    ForEachEnemy([](EnemyHealth& enemy, Animator& animator) {
        const HitAreas& reach = enemy.object().Require<HitAreas>();
        for (const ClipPtr& clip : Model::Load("models/enemies/" + enemy.object().name + ".glb").clips) {
            // Nine poses from 0 to 1, both ends included. The check after the loop relies on the
            // last one being the clip's end.
            for (int step = 0; step <= 8; ++step) {
                animator.Play(clip->name, float(step) / 8);
                for (Collider* area : enemy.object().GetAllInChildren<Collider>()) {
                    // Half the height is added to the distance of the centre, so that the far end
                    // of a long area is within reach too.
                    const float farthest =
                        glm::distance(area->bounds().center, reach.worldCenter()) + area->shape().size.y / 2;
                    EXPECT_LE(farthest, reach.worldRadius()) << clip->name << " " << area->object().name;
                }
            }
            if (!clip->name.starts_with("Death")) continue;
            // The clip still stands at its end here, so this measures the body after the fall.
            EXPECT_NEAR(enemy.m_bodyCollider[0]->bounds().min().y, 0, 0.25f) << clip->name;
        }
    });
}

}  // namespace
}  // namespace dusk
