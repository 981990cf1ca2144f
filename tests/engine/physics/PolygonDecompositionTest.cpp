/*
 * Checks that splitting a polygon into convex pieces loses nothing, adds nothing and respects the
 * limit of eight points a piece. Each sample polygon must first pass Problem() and is then split;
 * the pieces are tested one by one for size and convexity, and together for total area and for
 * coverage on a grid of points. Area and Inside are computed here independently of the code under
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonDecomposition.h"

using namespace engine;

namespace {

// Shoelace sum, positive for counter-clockwise points and negative for clockwise ones. The concave
// clockwise sample below gives -3: a 2 by 2 square less a notch of area 1.
double Area(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += static_cast<double>(p[i].x) * p[(i + 1) % p.size()].y - static_cast<double>(p[(i + 1) % p.size()].x) * p[i].y;
    return a / 2;
}

bool Inside(const std::vector<Vector2>& poly, Vector2 q) {  // even-odd rule
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is included. The first
    // half of the condition rejects horizontal edges, which keeps the division below from having a
    // zero divisor.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > q.y) != (poly[j].y > q.y) &&
            q.x < (poly[j].x - poly[i].x) * (q.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

std::vector<Vector2> Star(int tips) {
    std::vector<Vector2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even points are tips at radius 3 and odd ones notches at radius 1, a half-tip angle
        // apart, so Star(7) has 14 points and 7 inward corners.
        float r = i % 2 ? 1.0f : 3.0f, a = static_cast<float>(i) * 3.14159265f / static_cast<float>(tips);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(PolygonDecompositionTest, PiecesAreConvexSmallAndCoverThePolygonExactly) {
    std::vector<Vector2> circle;
    for (int i = 0; i < 12; ++i) circle.push_back({std::cos(i * 0.5235988f), std::sin(i * 0.5235988f)});
    const std::vector<std::vector<Vector2>> polygons = {
        circle,                                                            // convex, more than 8 points
        {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}},                          // concave, clockwise
        {{-3, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {-1, 2}, {-1, 1}, {-2, 1}, {-2, 2}, {-3, 2}},  // comb
        Star(7),
        {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 2}, {2.5f, 2}, {2.5f, 3.5f}, {0, 3.5f}},  // hook
    };
    for (const auto& poly : polygons) {
        SCOPED_TRACE(poly.size());
        ASSERT_EQ(PolygonDecomposition::Problem(poly), "");
        auto pieces = PolygonDecomposition::ConvexPieces(poly, 8);
        ASSERT_FALSE(pieces.empty());
        double total = 0;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            for (std::size_t i = 0; i < piece.size(); ++i) {
                Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
                // The cross product of two successive edges is positive for a left turn. Zero
                // passes, so points in line are allowed, and the small tolerance absorbs float
                // rounding.
                EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), -1e-5f);  // turns left only
            }
            total += Area(piece);
        }
        // Piece areas are summed with their sign, so the pieces must run counter-clockwise even
        // when the input does not; hence abs() on the input only.
        EXPECT_NEAR(total, std::abs(Area(poly)), 1e-4);
        // Pieces cover exactly the polygon: a grid of sample points agrees.
        for (float x = -3.3f; x < 4.3f; x += 0.37f)
            for (float y = -3.3f; y < 4.3f; y += 0.41f) {
                // Counting pieces rather than asking for any catches an overlap and a gap that
                // would cancel out in the area sum.
                int covering = 0;
                for (const auto& piece : pieces) covering += Inside(piece, {x, y});
                EXPECT_EQ(covering, Inside(poly, {x, y}) ? 1 : 0) << x << "," << y;
            }
    }
}

}  // namespace
