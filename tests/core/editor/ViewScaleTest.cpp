// The scale of a scheme window: its limits, the ladder of the zoom steps from any scale, and
// the scale that fits a rectangle into the window.
#include "core/editor/ViewScale.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ViewScale, StepsGoToTheNextRungInTheirDirectionAndStopAtTheLimits)
{
    struct Case
    {
        double from;
        double in;
        double out;
    };
    const Case cases[] = {
        {1.0, 1.25, 0.75},
        {0.1, 0.15, 0.1},
        {8.0, 8.0, 6.0},
        // Between rungs, after a fit: the nearer rung in the direction taken.
        {0.42, 0.5, 0.33},
        {1.1, 1.25, 1.0},
        // A third from a division still counts as the rung 33.
        {1.0 / 3, 0.5, 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        ViewScale in;
        in.Set(c.from);
        in.StepIn();
        EXPECT_DOUBLE_EQ(in.Value(), c.in);
        ViewScale out;
        out.Set(c.from);
        out.StepOut();
        EXPECT_DOUBLE_EQ(out.Value(), c.out);
    }
}

TEST(ViewScale, SetHoldsTheLimitsAndPercentRounds)
{
    ViewScale scale;
    EXPECT_EQ(scale.Value(), 1.0);
    scale.Set(0.01);
    EXPECT_EQ(scale.Value(), ViewScale::kMinimum);
    scale.Set(20);
    EXPECT_EQ(scale.Value(), ViewScale::kMaximum);
    scale.Set(0.6667);
    EXPECT_EQ(scale.Percent(), 67);
}

TEST(FitScale, TheLargerSideDecidesWithinTheLimits)
{
    struct Case
    {
        Rect extent;
        int width;
        int height;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {{0, 0, 1000, 500}, 500, 500, 0.5},
        {{0, 0, 500, 1000}, 500, 500, 0.5},
        {{100, 100, 200, 150}, 400, 400, 4.0},
        {{0, 0, 10, 10}, 800, 600, 8.0},
        {{0, 0, 100000, 100000}, 800, 600, 0.1},
        {{5, 5, 5, 50}, 800, 600, std::nullopt},
        {{0, 0, 100, 100}, 0, 600, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent.right << "x" << c.extent.bottom);
        EXPECT_EQ(FitScale(c.extent, c.width, c.height), c.scale);
    }
}

} // namespace
} // namespace velmora
