/*
 * Validates a polygon and cuts it into convex pieces. Points are cleaned of repeats and checked,
 * then stripped of straight corners and turned counter-clockwise; a shape that is already convex
 * and small enough passes whole, and others are cut into triangles that are greedily merged again.
 * The cutting and merging work on indices into one point list, so shared edges are matched by
 * index and not by comparing coordinates.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. For (0,0),
// (1,0), (0,1) it is 1. The products are taken in double to limit rounding.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with the last point wrapping to the first. Counter-clockwise polygons give a
// positive area, clockwise ones a negative one.
double SignedArea(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a * 0.5;
}

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Whether q lies on segment p-r, given the three are collinear.
bool OnSegment(Vector2 p, Vector2 q, Vector2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

// Compares with exact zero, unlike the corner tests, which allow a tolerance.
int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    double v = Cross(a, b, c);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Segments a-b and c-d cross or touch.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d), o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    // Each segment's ends lie on different sides of the other's line, or one end lies on it. What
    // remains for the next test is mainly collinear segments that overlap.
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, c, b)) || (o2 == 0 && OnSegment(a, d, b)) || (o3 == 0 && OnSegment(c, a, d)) ||
           (o4 == 0 && OnSegment(c, b, d));
}

// Tolerance for "straight" corners, relative to the polygon's size.
double Epsilon(const std::vector<Vector2>& p) {
    // Cross products grow with the square of length, so the tolerance does too: a largest
    // coordinate of 100 gives about 1e-5. The small constant keeps it above zero for tiny shapes.
    float extent = 0;
    for (const Vector2& v : p) extent = std::max({extent, std::abs(v.x), std::abs(v.y)});
    return 1e-9 * static_cast<double>(extent) * extent + 1e-12;
}

// Expects counter-clockwise order, where a right turn means a dent. Turns down to -eps still pass,
// so nearly straight corners don't block a merge.
bool Convex(const std::vector<int>& piece, const std::vector<Vector2>& pts, double eps) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(pts[static_cast<std::size_t>(piece[(i + n - 1) % n])], pts[static_cast<std::size_t>(piece[i])],
                  pts[static_cast<std::size_t>(piece[(i + 1) % n])]) < -eps)
            return false;
    return true;
}

// Needs a, b, c counter-clockwise; a point on the border counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles (indices).
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& pts, double eps) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    auto at = [&](int i) { return pts[static_cast<std::size_t>(i)]; };
    // Each round cuts one corner off the ring, so n points end as n - 2 triangles: an L of 6
    // points gives 4.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        std::size_t ear = n;
        double bestCross = -1;
        std::size_t fallback = 0;
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            int p = ring[(i + n - 1) % n], c = ring[i], q = ring[(i + 1) % n];
            double cr = Cross(at(p), at(c), at(q));
            if (cr > bestCross) {
                bestCross = cr;
                fallback = i;
            }
            // A reflex or straight corner can't be an ear.
            if (cr <= eps) continue;
            bool empty = true;
            for (int r : ring) {
                // Points that coincide with a corner of the triangle are skipped, because the
                // border counts as inside and they would wrongly block the ear.
                if (r == p || r == c || r == q || Same(at(r), at(p)) || Same(at(r), at(c)) || Same(at(r), at(q))) continue;
                if (InTriangle(at(r), at(p), at(c), at(q))) {
                    empty = false;
                    break;
                }
            }
            if (empty) ear = i;
        }
        // Rounding can leave no clean ear; the most convex corner still ends the loop.
        if (ear == n) ear = fallback;
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.push_back(ring);
    return triangles;
}

// Joins two counter-clockwise pieces along a shared edge; empty when they share none.
std::vector<int> Join(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        int from = a[i], to = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // Joining {0,1,2} and {0,2,3} matches 2-0 with 0-2 and gives {0,1,2,3}.
            if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
            // a from `to` round to `from`, then b's points strictly between `from` and `to`.
            std::vector<int> out;
            for (std::size_t k = 0; k < a.size(); ++k) out.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);
            return out;
        }
    }
    return {};
}

}  // namespace

// Drops repeats that follow each other, including across the closing edge. Equal points further
// apart stay.
std::vector<Vector2> PolygonDecomposition::Clean(const std::vector<Vector2>& points) {
    std::vector<Vector2> out;
    for (const Vector2& p : points)
        if (out.empty() || !Same(out.back(), p)) out.push_back(p);
    while (out.size() > 1 && Same(out.front(), out.back())) out.pop_back();
    return out;
}

std::string PolygonDecomposition::Problem(const std::vector<Vector2>& raw) {
    // Comes first because comparisons with NaN are false and would let such points slip through
    // the later tests.
    for (const Vector2& p : raw)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "polygon point is not a finite number";
    std::vector<Vector2> p = Clean(raw);
    if (p.size() < 3) return "a polygon needs at least 3 distinct points";
    // A symmetric bow tie also ends here, since its two halves cancel to zero area.
    if (std::abs(SignedArea(p)) <= Epsilon(p)) return "degenerate polygon (no area)";
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            Vector2 c = p[j], d = p[(j + 1) % n];
            // Edge 0 and the last edge are neighbours too; in a triangle every pair is. Edge
            // numbers in the messages count the cleaned points.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) {
                // Neighbours share a point; they only fault by folding back onto each other.
                Vector2 shared = j == i + 1 ? b : a;
                Vector2 u = j == i + 1 ? a : b, v = j == i + 1 ? d : c;
                // Collinear neighbours with a positive dot product leave the shared point in the
                // same direction, so they overlap. A straight continuation gives a negative one
                // and is allowed.
                if (Orientation(u, shared, v) == 0 &&
                    (static_cast<double>(u.x - shared.x) * (v.x - shared.x) + static_cast<double>(u.y - shared.y) * (v.y - shared.y)) > 0)
                    return "self-intersecting polygon (edges " + std::to_string(i) + " and " + std::to_string(j) + " overlap)";
                continue;
            }
            if (SegmentsMeet(a, b, c, d))
                return "self-intersecting polygon (edges " + std::to_string(i) + " and " + std::to_string(j) + " cross)";
        }
    }
    return {};
}

std::vector<std::vector<Vector2>> PolygonDecomposition::ConvexPieces(const std::vector<Vector2>& raw, int maxPoints) {
    if (!Problem(raw).empty() || maxPoints < 3) return {};
    std::vector<Vector2> cleaned = Clean(raw);
    const double eps = Epsilon(cleaned);
    // Straight corners add nothing to the shape.
    std::vector<Vector2> pts;
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        const std::size_t n = cleaned.size();
        if (std::abs(Cross(cleaned[(i + n - 1) % n], cleaned[i], cleaned[(i + 1) % n])) > eps) pts.push_back(cleaned[i]);
    }
    // The convexity, ear and join steps all rely on counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<int> whole(pts.size());
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
    std::vector<std::vector<int>> pieces;
    if (static_cast<int>(pts.size()) <= maxPoints && Convex(whole, pts, eps)) pieces.push_back(whole);
    else pieces = Triangulate(pts, eps);

    // Joins neighbours while the result stays convex and small enough
    // (fewer pieces, fewer shapes to test).
    for (bool joined = true; joined;) {
        // A join changes the list, so the search starts again from the first pair; it ends when a
        // full pass joins nothing.
        joined = false;
        for (std::size_t i = 0; i < pieces.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !joined; ++j) {
                // The two ends of the shared edge are counted twice: with a limit of 8, pieces of
                // 5 and 5 points fit, while 5 and 6 would make 9.
                if (pieces[i].size() + pieces[j].size() - 2 > static_cast<std::size_t>(maxPoints)) continue;
                std::vector<int> merged = Join(pieces[i], pieces[j]);
                if (merged.empty() || !Convex(merged, pts, eps)) continue;
                pieces[i] = std::move(merged);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    std::vector<std::vector<Vector2>> out;
    for (const auto& piece : pieces) {
        std::vector<Vector2> poly;
        for (int i : piece) poly.push_back(pts[static_cast<std::size_t>(i)]);
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace engine
