/*
 * Checks the easing curves that are looked up by name, first their values at fixed ratios, then
 * how lookup and registration behave. Curves are reached through static calls, so what one test
 * registers is seen by later lookups in the same process.
 */
#include "engine/animation/Transitions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using engine::animation::Transitions;

TEST(Transitions, EveryBuiltInCurveAtSamplePoints)
{
    // Ratios 0, 0.1, 0.25, 0.5, 0.75, 0.9 and 1, worked out separately from the curve formulas.
    struct Row {
        const char* name;
        std::array<double, 7> values;
    };
    // The rows can be checked against each other. easeIn cubes the ratio, so 0.25 gives 0.015625,
    // and easeOut mirrors it: 1 - 0.75 cubed = 0.578125. easeInOut runs easeIn at double speed and
    // half height up to the middle: 0.5 cubed / 2 = 0.0625 at 0.25.
    const Row rows[] = {
        {"linear", {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
        {"easeIn", {0, 0.001, 0.015625, 0.125, 0.421875, 0.729, 1}},
        {"easeOut", {0, 0.271, 0.578125, 0.875, 0.984375, 0.999, 1}},
        {"easeInOut", {0, 0.004, 0.0625, 0.5, 0.9375, 0.996, 1}},
        {"easeOutIn", {0, 0.244, 0.4375, 0.5, 0.5625, 0.756, 1}},
        {"easeInBack", {0, -0.01431422, -0.0641365625, -0.0876975, 0.1825903125, 0.59117202, 1}},
        {"easeOutBack", {0, 0.40882798, 0.8174096875, 1.0876975, 1.0641365625, 1.01431422, 1}},
        {"easeInOutBack", {0, -0.02322528, -0.04384875, 0.5, 1.04384875, 1.02322528, 1}},
        {"easeOutInBack", {0, 0.35290112, 0.54384875, 0.5, 0.45615125, 0.64709888, 1}},
        {"easeInElastic", {0, 0.001953125, -0.0055242717280199029, -0.015625, 0.088388347648318447, -0.25, 1}},
        {"easeOutElastic", {0, 1.25, 0.91161165235168151, 1.015625, 1.0055242717280199, 0.998046875, 1}},
        {"easeInOutElastic", {0, -0.0009765625, -0.0078125, 0.5, 1.0078125, 1.0009765625, 1}},
        {"easeOutInElastic", {0, 0.5625, 0.5078125, 0.5, 0.4921875, 0.4375, 1}},
        {"easeInBounce", {0, 0.011875, 0.02734375, 0.234375, 0.52734375, 0.924375, 1}},
        {"easeOutBounce", {0, 0.075625, 0.47265625, 0.765625, 0.97265625, 0.988125, 1}},
        {"easeInOutBounce", {0, 0.03, 0.1171875, 0.5, 0.8828125, 0.97, 1}},
        {"easeOutInBounce", {0, 0.15125, 0.3828125, 0.5, 0.6171875, 0.84875, 1}},
    };
    // The order must match the columns of the table, since both are read with the same index.
    const double ratios[] = {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1};
    for (const Row& row : rows) {
        const Transitions::Curve curve = Transitions::getTransition(row.name);
        // Stops the test at a missing name, because an empty curve cannot be called.
        ASSERT_TRUE(curve) << row.name;
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_NEAR(curve(ratios[i]), row.values[i], 1e-12) << row.name << " at " << ratios[i];
        }
    }
    // The values the curves are known for, exactly.
    EXPECT_EQ(Transitions::getTransition(Transitions::EASE_OUT_BOUNCE)(1), 1.0);
    // The end points are compared without tolerance, so that an animation starts and lands exactly
    // on its values.
    EXPECT_EQ(Transitions::getTransition(Transitions::EASE_OUT_ELASTIC)(0), 0.0);
    EXPECT_EQ(Transitions::getTransition(Transitions::EASE_IN_ELASTIC)(1), 1.0);
}

TEST(Transitions, UnknownNamesAreEmptyAndRegisteringAddsOrReplaces)
{
    EXPECT_FALSE(Transitions::getTransition("wobble"));
    EXPECT_FALSE(Transitions::getTransition("Linear")); // names are exact

    Transitions::registerTransition("wobble", Transitions::Curve([](double r) { return 1 - r; }));
    EXPECT_EQ(Transitions::getTransition("wobble")(0.25), 0.75);

    // Kept so that the built-in curve can be put back below; otherwise later users of easeIn would
    // get the constant 0.5.
    const Transitions::Curve original = Transitions::getTransition(Transitions::EASE_IN);
    Transitions::registerTransition(Transitions::EASE_IN, Transitions::Curve([](double) { return 0.5; }));
    EXPECT_EQ(Transitions::getTransition(Transitions::EASE_IN)(0.9), 0.5);
    Transitions::registerTransition(Transitions::EASE_IN, original);
    EXPECT_DOUBLE_EQ(Transitions::getTransition(Transitions::EASE_IN)(0.5), 0.125);
}
