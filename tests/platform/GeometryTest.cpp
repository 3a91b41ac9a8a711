/*
 * Checks fitting a rectangle into a frame and inverting a matrix against small worked numbers.
 */
#include <gtest/gtest.h>

#include "platform/base/Geometry.h"

namespace platform {

TEST(Geometry, ShowAllFitKeepsTheAspectRatioAndCentres) {
    struct Case {
        Rect frame;
        Rect fitted;
    };
    // A frame 1000 wide leaves 40 beside the 960, so 20 on each side; one without width gives an
    // empty rectangle.
    const Case cases[] = {
        {{0, 0, 960, 540}, {0, 0, 960, 540}},
        {{0, 0, 1000, 540}, {20, 0, 960, 540}},
        {{0, 0, 960, 600}, {0, 30, 960, 540}},
        {{0, 0, 0, 600}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showAllFit({0, 0, 480, 270}, c.frame), c.fitted);
    }
}

TEST(Geometry, MatrixInverseUndoesTheTransform) {
    Matrix m{2, 0, 0, 3, 10, 20};
    Point p = m.inverted().apply(m.apply({5, 7}));
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 7);
}

}  // namespace platform
