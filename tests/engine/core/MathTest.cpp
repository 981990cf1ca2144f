/*
 * Checks the scalar, vector, quaternion, colour and random helpers against hand-worked results,
 * without building a world. Scalar cases sit in tables, while the damping and random tests loop so
 * that a bound has to hold at each step. Angles are in degrees, and comparisons use a tolerance
 * where trigonometry or repeated steps add rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

using namespace engine;

TEST(Mathf, ScalarHelpers) {
    struct Case {
        const char* what;
        float got, expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. PingPong(4, 3) climbs to 3
    // and comes back 1, giving 2, and Repeat(-1, 3) wraps up to 2 instead of staying negative.
    const Case cases[] = {
        {"MoveTowards lands exactly", Mathf::MoveTowards(0.9f, 1.0f, 0.5f), 1.0f},
        {"MoveTowards steps by the distance", Mathf::MoveTowards(0, 1, 0.25f), 0.25f},
        {"RoundToEven 2.5", Mathf::RoundToEven(2.5f), 2.0f},
        {"RoundToEven 3.5", Mathf::RoundToEven(3.5f), 4.0f},
        {"RoundToEven -0.5", Mathf::RoundToEven(-0.5f), -0.0f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(350, 10), 20.0f},
        {"DeltaAngle negative", Mathf::DeltaAngle(10, 350), -20.0f},
        {"Repeat", Mathf::Repeat(-1, 3), 2.0f},
        {"PingPong", Mathf::PingPong(4, 3), 2.0f},
        {"InverseLerp clamps", Mathf::InverseLerp(0, 10, 20), 1.0f},
        {"InverseLerp equal ends", Mathf::InverseLerp(5, 5, 7), 0.0f},
        {"Lerp clamps", Mathf::Lerp(0, 10, 2), 10.0f},
    };
    // EXPECT_FLOAT_EQ treats 0 and -0 as equal, so the sign of RoundToEven(-0.5) is not pinned.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

TEST(Mathf, ShortestDecimalForShownNumbers) {
    const std::pair<float, const char*> cases[] = {{10, "10"}, {7.5f, "7.5"}, {-0.5f, "-0.5"}, {0.1f, "0.1"},
                                                   {1.0f / 3.0f, "0.3333333"}, {0, "0"}};
    for (auto [v, text] : cases) EXPECT_EQ(Mathf::ShortestDecimal(v), text);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndCarriesVelocity) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity v is handed back in on each call; 600 steps of 1/60 s give the value 10 s
        // to settle.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    Vector3 vel, p;
    p = Vector3::SmoothDamp(p, {1, 0, 0}, vel, 0.1f, 100, 0.016f);
    EXPECT_GT(p.x, 0);
    EXPECT_GT(vel.x, 0);
    // The maximum speed limits the step.
    Vector3 slowVel, slow = Vector3::SmoothDamp({}, {100, 0, 0}, slowVel, 1, 1, 0.1f);
    // At speed 1 a 0.1 s step covers about 0.1, so 0.2 leaves slack.
    EXPECT_LT(slow.x, 0.2f);
}

TEST(QuaternionMath, EulerZRoundTripsComposesAndSlerps) {
    for (float z : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 359.0f})
        EXPECT_NEAR(Quaternion::EulerZ(z).eulerZ(), z, 1e-3) << z;
    // A negative angle reads back as its positive equivalent: -90 + 360 = 270.
    EXPECT_NEAR(Quaternion::EulerZ(-90).eulerZ(), 270, 1e-3);
    EXPECT_NEAR((Quaternion::EulerZ(30) * Quaternion::EulerZ(60)).eulerZ(), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::EulerZ(0), Quaternion::EulerZ(90), 0.5f).eulerZ(), 45, 1e-3);
    Vector3 turned = Quaternion::EulerZ(90) * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::EulerZ(10), Quaternion::EulerZ(40)), 30, 1e-2);
}

TEST(ColorMath, HexParsing) {
    auto c = Color::FromHex("#FF8000");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 1);
    EXPECT_NEAR(c->g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c->a, 1);
    EXPECT_FALSE(Color::FromHex("FF8000"));
    EXPECT_FALSE(Color::FromHex("#FF80"));
    EXPECT_FALSE(Color::FromHex("#GG8000"));
}

TEST(RandomNumbers, RangesAndSeedsRepeat) {
    Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int n = a.Range(0, 3);
        ASSERT_EQ(n, b.Range(0, 3));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        float f = a.Range(2.0f, 4.0f);
        // b draws the same float and drops it, because both generators must make the same calls to
        // stay in step for the next ASSERT_EQ.
        b.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        sawLow = sawLow || n == 0;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(a.Range(7, 3), 7);
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        float n = PerlinNoise(i * 0.37f, i * 0.11f);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1);
        sum += n;
    }
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
}
