/*
 * Runs the generic canvas algorithms on a character grid, so that shapes can be compared as text.
 * The drawing methods reach pixels through the overridden GetPixel and SetPixel; the grid keeps
 * the current characters and a log of accepted writes. Tests read the grid for the final picture
 * and the log for order and repeated writes. Strokes carry state from one DrawLine call to the
 * next, so tests that need a fresh stroke build a new canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/JexCanvas2D.h"

using JexMath::Point;
using JexMath::Rectangle;
using JexMath::Vector2;

namespace {

/// A character canvas that records every accepted write, in order.
class CharCanvas : public Jexora::JexCanvas2D<char> {
public:
    using JexCanvas2D<char>::SetPixel;

    CharCanvas(int width, int height) : width(width), height(height), pixels(width * height, '.') {}
    // The first row sets the width, so the list must not be empty and the rows must be equally
    // long; otherwise y * width would point into the wrong row.
    CharCanvas(std::initializer_list<const char*> rows)
        : width(std::string(*rows.begin()).size()), height(rows.size()) {
        for (const char* row : rows) pixels += row;
    }

    Rectangle ImageRectangle() const override { return {0, 0, width, height}; }
    int ImageWidth() const override { return width; }
    int ImageHeight() const override { return height; }
    // The outside value '\0' differs from each character used in the grids, so a search for it
    // matches nothing inside.
    char GetPixel(int x, int y) const override { return IsInBounds(x, y) ? pixels[x + width * y] : '\0'; }
    // Refused writes return false and stay out of the log, so its size counts accepted pixels,
    // including repeated ones.
    bool SetPixel(int x, int y, char colour) override {
        if (!IsInBounds(x, y)) return false;
        pixels[x + width * y] = colour;
        writes.emplace_back(x, y);
        return true;
    }

    std::string Row(int y) const { return pixels.substr(y * width, width); }
    // Points come row by row, left to right, whatever order they were drawn in; expected lists
    // must follow that order.
    std::vector<Point> Lit(char colour) const {
        std::vector<Point> points;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[x + width * y] == colour) points.emplace_back(x, y);
        return points;
    }

    int width, height;
    std::string pixels;
    std::vector<Point> writes;
};

}  // namespace

TEST(JexCanvas2DTest, EllipsesPlotInTheirOrder) {
    CharCanvas canvas(24, 24);
    canvas.DrawEllipse(10, 10, 0, 0, '#', false);
    EXPECT_EQ(canvas.writes, (std::vector<Point>{{10, 10}}));

    canvas.writes.clear();
    // With no height the ellipse becomes a line: the centre, then right and left in turn, moving
    // outwards.
    canvas.DrawEllipse(10, 10, 2, 0, '#', false);
    EXPECT_EQ(canvas.writes, (std::vector<Point>{{10, 10}, {11, 10}, {9, 10}, {12, 10}, {8, 10}}));

    canvas.writes.clear();
    canvas.DrawEllipse(10, 10, 2, 2, '#', false);
    // Writes come in pairs opposite each other through the centre, such as (11, 12) and (9, 8).
    // Points on the axes are not written twice, which leaves twelve.
    EXPECT_EQ(canvas.writes, (std::vector<Point>{{10, 12},
                                                 {10, 8},
                                                 {11, 12},
                                                 {9, 8},
                                                 {11, 8},
                                                 {9, 12},
                                                 {12, 11},
                                                 {8, 9},
                                                 {12, 9},
                                                 {8, 11},
                                                 {12, 10},
                                                 {8, 10}}));

    canvas.writes.clear();
    // A negative radius on either axis draws nothing, filled or not.
    canvas.DrawEllipse(10, 10, -1, 3, '#', true);
    canvas.DrawEllipse(10, 10, 3, -1, '#', false);
    EXPECT_TRUE(canvas.writes.empty());
}

TEST(JexCanvas2DTest, FilledEllipseIsSymmetricAndClipped) {
    // Centre (4, 3) with radii 4 and 3 spans columns 0 to 8 and rows 0 to 6, exactly this canvas.
    CharCanvas canvas(9, 7);
    canvas.DrawEllipse(4, 3, 4, 3, 'o', true);
    EXPECT_EQ(canvas.Row(0), "..ooooo..");
    EXPECT_EQ(canvas.Row(3), "ooooooooo");
    EXPECT_EQ(canvas.Row(6), canvas.Row(0));
    // Mostly outside: the canvas refuses the rest, nothing wraps around.
    CharCanvas small(3, 3);
    small.DrawEllipse(0, 0, 5, 5, 'o', true);
    EXPECT_EQ(small.Row(2), "ooo");
}

TEST(JexCanvas2DTest, RectanglesOutlineOrFill) {
    CharCanvas canvas(8, 7);
    canvas.DrawRectangle(Rectangle(2, 3, 4, 3), '#', false);
    EXPECT_EQ(canvas.Row(3), "..####..");
    EXPECT_EQ(canvas.Row(4), "..#..#..");
    EXPECT_EQ(canvas.Row(5), "..####..");
    // Two rows of 4 plus one pixel on each side of the middle row make 10, so corners are written
    // once.
    EXPECT_EQ(canvas.writes.size(), 10u);
    canvas.DrawRectangle(Rectangle(2, 3, 4, 3), '@', true);
    EXPECT_EQ(canvas.Lit('@').size(), 12u);

    canvas.Clear('c');
    EXPECT_EQ(canvas.Lit('c').size(), 56u);
    // Clear walks columns, each top to bottom.
    EXPECT_EQ(canvas.writes[canvas.writes.size() - 56 + 1], Point(0, 1));
}

TEST(JexCanvas2DTest, RenderLineSkipsItsStartAndEndsOnEqualPoints) {
    std::vector<Point> points;
    for (Point p : CharCanvas::RenderLine(Vector2(0.5f, 0.5f), Vector2(3.5f, 2.5f))) points.push_back(p);
    // Each step changes x or y, not both, so the path has corners. The start pixel (0, 0) is
    // missing because the caller draws it.
    EXPECT_EQ(points, (std::vector<Point>{{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}));

    auto same = CharCanvas::RenderLine(Vector2(4, 4), Vector2(4, 4));
    EXPECT_TRUE(same.begin() == same.end());

    // Far out a tenth of a pixel is lost to rounding; the walk must still end.
    int count = 0;
    // Floats near 1e8 lie 8 apart, so adding a tenth changes nothing. The counter keeps a walk
    // that does not end from hanging the test.
    for (Point p : CharCanvas::RenderLine(Vector2(1e8f, 0), Vector2(1e8f + 64, 0))) {
        (void)p;
        if (++count > 1000) break;
    }
    EXPECT_LT(count, 1000);
}

TEST(JexCanvas2DTest, StrokesDropLShapedCorners) {
    CharCanvas canvas(8, 8);
    canvas.DrawLine(Vector2(2, 2), Vector2(6, 5), '#');
    EXPECT_EQ(canvas.Lit('#'), (std::vector<Point>{{2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}}));

    // The first point of a fresh canvas is drawn even at (0, 0); the corners are put back.
    CharCanvas fresh(5, 4);
    fresh.DrawLine(Vector2(0.5f, 0.5f), Vector2(3.5f, 2.5f), '#');
    // The path (1, 0), (1, 1), (2, 1), (2, 2), (3, 2) loses (1, 0) and (2, 1), leaving neighbours
    // that touch diagonally.
    EXPECT_EQ(fresh.Lit('#'), (std::vector<Point>{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));
    EXPECT_EQ(fresh.Row(0), "#....");

    // A point equal to the stroke's last point draws nothing more.
    CharCanvas dot(4, 4);
    dot.DrawLine(Vector2(1, 1), Vector2(1, 1), '#');
    EXPECT_EQ(dot.writes.size(), 1u);
    // The canvas remembers the last point across calls, so starting there again adds no write.
    dot.DrawLine(Vector2(1, 1), Vector2(1, 1), '#');
    EXPECT_EQ(dot.writes.size(), 1u);
}

TEST(JexCanvas2DTest, PolyLinesAreOneStroke) {
    // DrawLines has to accept a type local to this test, so it relies on the Start and End members
    // rather than on a fixed segment class.
    struct Segment {
        Vector2 Start, End;
    };
    CharCanvas canvas(6, 6);
    // Right then down: the joint's corner goes, across the two segments.
    canvas.DrawLines(std::vector<Segment>{{{1, 1}, {2, 1}}, {{2, 1}, {2, 2}}}, '#');
    // (2, 1) ends one segment and starts the next. It is removed once (2, 2) makes it a corner,
    // and its old character returns.
    EXPECT_EQ(canvas.Lit('#'), (std::vector<Point>{{1, 1}, {2, 2}}));
    EXPECT_EQ(canvas.GetPixel(2, 1), '.');
}

TEST(JexCanvas2DTest, FloodFillStaysInsideItsRegion) {
    CharCanvas canvas{
        "..........",  //
        ".#####....",  //
        ".#...#....",  //
        ".#.#.#....",  //
        ".#####....",  //
        "..........",
    };
    canvas.Fill(2, 2, 'x');
    EXPECT_EQ(canvas.Row(2), ".#xxx#....");
    EXPECT_EQ(canvas.Row(3), ".#x#x#....");
    EXPECT_EQ(canvas.Lit('x').size(), 5u);

    canvas.writes.clear();
    // Filling with the character already there must stop at once, since filled pixels would still
    // match. A start outside does nothing either.
    canvas.Fill(2, 2, 'x');
    canvas.Fill(-1, 2, 'x');
    EXPECT_TRUE(canvas.writes.empty());

    // The outside wraps around the box; every pixel is written once.
    canvas.Fill(0, 0, 'o');
    // 60 pixels less 15 of wall and 5 inside leave 40; an equal write count shows no pixel was
    // visited twice.
    EXPECT_EQ(canvas.Lit('o').size(), 60u - 15u - 5u);
    EXPECT_EQ(canvas.writes.size(), 40u);
}

TEST(JexCanvas2DTest, FloodFillFollowsWindingPaths) {
    CharCanvas canvas{
        "...#.....",  //
        ".#.#.###.",  //
        ".#...#.#.",  //
        ".#####.#.",  //
        "......##.",
    };
    canvas.Fill(0, 0, 'x');
    // The pocket at (6, 2) and (6, 3) touches the filled (5, 4) only diagonally, so the fill
    // spreads in four directions, not eight.
    EXPECT_EQ(canvas.Lit('.'), (std::vector<Point>{{6, 2}, {6, 3}}));
}

TEST(JexCanvas2DTest, FillAllReplacesEveryMatchingRegion) {
    CharCanvas canvas{
        "ab.b",  //
        "bbab",  //
        "a..a",
    };
    // The four 'a' pixels do not touch each other, yet all change: matching is by value, not by
    // connection.
    canvas.FillAll(0, 0, 'z');
    EXPECT_EQ(canvas.pixels, "zb.bbbzbz..z");
    // Outside the canvas the start value is the canvas's outside value, matching nothing inside.
    canvas.writes.clear();
    canvas.FillAll(-5, 0, 'q');
    EXPECT_TRUE(canvas.writes.empty());
}

TEST(JexCanvas2DTest, BaseCanvasIsNotImplemented) {
    Jexora::JexCanvas2D<int> canvas;
    EXPECT_THROW(canvas.ImageRectangle(), Jexora::NotSupported);
    EXPECT_THROW(canvas.GetPixel(0, 0), Jexora::NotSupported);
    EXPECT_THROW(canvas.SetPixel(0, 0), Jexora::NotSupported);
    EXPECT_TRUE(canvas.CanDraw());
    // A quarter turn from the right gives y = 10 - 2 = 8, so angles run anticlockwise on a canvas
    // whose y grows downwards.
    Vector2 p = Jexora::JexCanvas2D<int>::GetPointOnCircle(Vector2(10, 10), 2, 3.14159265f / 2);
    EXPECT_NEAR(p.X, 10, 1e-5f);
    EXPECT_NEAR(p.Y, 8, 1e-5f);
}
