/*
 * Checks LookRotation, RotateTowards and Angle, with angles in degrees. Most results are compared
 * through a rotated vector or Euler angles within a tolerance; whole quaternions are compared only
 * where the result must be exact, as when a step is zero or reaches its target.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_TRUE(engine::Approximately(a, b, 1e-4f)) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                    << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    struct Case {
        const char* name;
        Vector3 direction;
    };
    // Some directions are not of unit length, hence the Normalized below. Straight down is
    // parallel to the up axis, so up alone cannot settle the right axis there.
    const Case cases[] = {
        {"ahead", {0, 0, 1}},     {"right", {3, 0, 0}},   {"behind", {0, 0, -2}},
        {"diagonal", {-1, 0, 1}}, {"upwards", {1, 1, 0}}, {"straight down", {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.direction);
        ExpectNear(q * Vector3::Forward(), c.direction.Normalized(), c.name);
        // The right axis stays level.
        EXPECT_NEAR((q * Vector3::Right()).y, 0, 1e-5) << c.name;
    }
    // A zero vector has no direction; it gives the identity and not a NaN.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}).EulerAngles(), {0, 90, 0}, "yaw of right");
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(to, from), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(from, from), 0, 1e-6);
    // Small angles stay exact.
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::Euler(0, 10.01f, 0)), 0.01, 1e-3);

    // 10 + 30 = 40, well short of the target at 100.
    ExpectNear(Quaternion::RotateTowards(from, to, 30).EulerAngles(), {0, 40, 0}, "a 30 degree step");
    // A step larger than the 90 degrees left ends exactly on the target and does not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 0), from);
    // The shorter way round: from 350 to 20 degrees passes 0.
    ExpectNear(Quaternion::RotateTowards(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 20, 0), 15)
                   .EulerAngles(),
               {0, 5, 0}, "across north");
}

}  // namespace
