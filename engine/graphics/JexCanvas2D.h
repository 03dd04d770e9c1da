#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/FillScan.h"
#include "engine/graphics/JexLinePoints.h"
#include "engine/math/Point.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector2.h"

namespace Jexora {

/// Raster drawing over any pixel type: pixels, scan lines, rectangles, ellipses, strokes and flood
/// fills, all reduced to a few pixel operations a concrete canvas supplies. Its SetPixel refuses
/// points outside the canvas, which is all the clipping the primitives need. Strokes drop
/// L-shaped corner pixels, for the one-pixel-wide look of pixel art.
template <typename T>
class JexCanvas2D {
public:
    virtual ~JexCanvas2D() = default;

    virtual bool CanDraw() const { return true; }
    virtual JexMath::Rectangle ImageRectangle() const { throw NotImplemented("ImageRectangle"); }
    virtual int ImageWidth() const { throw NotImplemented("ImageWidth"); }
    virtual int ImageHeight() const { throw NotImplemented("ImageHeight"); }
    virtual T GetPixel(int x, int y) const { throw NotImplemented("GetPixel"); }
    virtual void SetPen(T pen) { penColor = pen; }
    virtual bool SetPixel(int x, int y) { return SetPixel(x, y, penColor); }
    /// False, changing nothing, outside the canvas.
    virtual bool SetPixel(int x, int y, T colour) { throw NotImplemented("SetPixel"); }
    virtual void DrawScanLine(int startX, int endX, int y, T colour) {
        for (int x = startX; x <= endX; ++x) SetPixel(x, y, colour);
    }
    virtual void DrawScanLine(int startX, int endX, int y) {
        for (int x = startX; x <= endX; ++x) SetPixel(x, y);
    }
    /// oldColor is the value being replaced, offered to derived canvases.
    virtual void DrawScanLine(int startX, int endX, int y, T colour, T oldColor) {
        DrawScanLine(startX, endX, y, colour);
    }

    bool IsInBounds(int x, int y) const { return ImageRectangle().Contains(x, y); }

    /// Counter-clockwise on a y-down screen, angle in radians.
    static JexMath::Vector2 GetPointOnCircle(JexMath::Vector2 centre, float radius, float angle) {
        double a = angle;
        JexMath::Vector2 unit(static_cast<float>(std::cos(a)), -static_cast<float>(std::sin(a)));
        return centre + unit * radius;
    }

    /// Leaves the pen at the colour.
    void Clear(T colour) {
        SetPen(colour);
        int width = ImageWidth(), height = ImageHeight();
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) SetPixel(x, y);
    }

    /// An outline, or with fill the whole area; leaves the pen at the colour.
    void DrawRectangle(JexMath::Rectangle rectangle, T colour, bool fill) {
        SetPen(colour);
        int left = rectangle.X, right = rectangle.X + rectangle.Width - 1;
        for (int r = 0; r < rectangle.Height; ++r) {
            int y = rectangle.Y + r;
            if (r == 0 || fill || r == rectangle.Height - 1) {
                DrawScanLine(left, right, y);
            } else {
                SetPixel(left, y);
                SetPixel(right, y);
            }
        }
    }

    /// Axis-aligned midpoint ellipse with centre (xc, yc) and half-axes a and b; negative ones draw nothing.
    void DrawEllipse(int xc, int yc, int a, int b, T colour, bool fill) {
        if (a < 0 || b < 0) return;
        std::int64_t a2 = std::int64_t{a} * a, b2 = std::int64_t{b} * b;
        std::int64_t crit1 = -(a2 / 4 + a % 2 + b2);
        std::int64_t crit2 = -(b2 / 4 + b % 2 + a2);
        std::int64_t crit3 = -(b2 / 4 + b % 2);
        std::int64_t t = -a2 * b;
        std::int64_t dxt = 0, dyt = -2 * a2 * b;
        std::int64_t d2xt = 2 * b2, d2yt = 2 * a2;
        std::int64_t x = 0, y = b;
        auto stepX = [&] {
            x += 1;
            dxt += d2xt;
            t += dxt;
        };
        auto stepY = [&] {
            y -= 1;
            dyt += d2yt;
            t += dyt;
        };
        // NOLINTNEXTLINE(bugprone-infinite-loop): stepX and stepY move x and y
        while (y >= 0 && x <= a) {
            PlotEllipse(xc, yc, static_cast<int>(x), static_cast<int>(y), colour, fill);
            if (t + b2 * x <= crit1 || t + a2 * y <= crit3) {
                stepX();
            } else if (t - a2 * y > crit2) {
                stepY();
            } else {
                stepX();
                stepY();
            }
        }
    }

    /// 4-connected scan-line flood fill from (x, y). The canvas must lie within 0..65534 both ways.
    void Fill(int x, int y, T fillColor) {
        if (!IsInBounds(x, y)) return;
        T oldColor = GetPixel(x, y);
        if (oldColor == fillColor) return;
        JexMath::Rectangle r = ImageRectangle();
        if (r.X < 0 || r.Y < 0 || static_cast<std::int64_t>(r.X) + r.Width > 65535 ||
            static_cast<std::int64_t>(r.Y) + r.Height > 65535)
            throw ArgumentError("JexCanvas2D::Fill: the canvas " + r.ToString() + " leaves 0..65534");
        std::vector<FillScan> stack;
        stack.push_back({Short(x), Short(x), Short(y), std::nullopt, true, true});
        SetPixel(x, y, fillColor);
        int right = r.X + r.Width - 1, bottom = r.Y + r.Height - 1;
        while (!stack.empty()) {
            FillScan s = stack.back();
            stack.pop_back();
            int minX = s.X1;
            if (s.ExtendLeft && r.X < minX) {
                while (minX > r.X && GetPixel(minX - 1, s.Y) == oldColor) --minX;
                if (minX != s.X1) DrawScanLine(minX, s.X1 - 1, s.Y, fillColor, oldColor);
            }
            int maxX = s.X2;
            if (s.ExtendRight) {
                while (maxX < right && GetPixel(maxX + 1, s.Y) == oldColor) ++maxX;
                if (maxX != s.X2) DrawScanLine(s.X2 + 1, maxX, s.Y, fillColor, oldColor);
            }
            if (s.Y < bottom) ScanRow(stack, minX, maxX, s.Y + 1, true, fillColor, oldColor);
            if (s.Y > r.Y) ScanRow(stack, minX, maxX, s.Y - 1, false, fillColor, oldColor);
        }
    }

    /// Replaces every pixel equal to the one at (fx, fy), anywhere in the canvas.
    void FillAll(int fx, int fy, T fillColor) {
        T oldColor = GetPixel(fx, fy);
        JexMath::Rectangle r = ImageRectangle();
        for (int y = r.Y; y < r.Y + r.Height; ++y) {
            bool open = false;
            int first = 0;
            for (int x = r.X; x < r.X + r.Width; ++x) {
                if (GetPixel(x, y) == oldColor) {
                    if (!open) first = x;
                    open = true;
                } else if (open) {
                    DrawScanLine(first, x - 1, y, fillColor, oldColor);
                    open = false;
                }
            }
            if (open) DrawScanLine(first, r.X + r.Width - 1, y, fillColor, oldColor);
        }
    }

    /// One stroke segment; consecutive lines continue the same stroke.
    void DrawLine(JexMath::Vector2 start, JexMath::Vector2 end, T drawColor) {
        AddPoint(Truncate(start), drawColor);
        for (JexMath::Point p : RenderLine(start, end)) AddPoint(p, drawColor);
        AddPoint(Truncate(end), drawColor);
    }

    /// Any sequence of segments with Start and End, drawn in order as one stroke.
    template <typename Segments>
    void DrawLines(const Segments& segments, T drawColor) {
        for (const auto& segment : segments) DrawLine(segment.Start, segment.End, drawColor);
    }

    static JexLinePoints RenderLine(JexMath::Vector2 begin, JexMath::Vector2 end) { return {begin, end}; }

    /// Adds a point to the current stroke, putting back a corner pixel where the stroke turns diagonally.
    void AddPoint(JexMath::Point p, T colour) {
        if (haveLastPoint && p == lastDrawPoint) return;
        pointsInDraw += 1;
        if (pointsInDraw > 2 && std::abs(std::int64_t{p.X} - lastLastDrawPoint.X) == 1 &&
            std::abs(std::int64_t{p.Y} - lastLastDrawPoint.Y) == 1) {
            SetPixel(lastDrawPoint.X, lastDrawPoint.Y, lastColor);
            lastDrawPoint = lastLastDrawPoint;
            lastColor = lastLastColor;
            pointsInDraw = 1;
        }
        lastLastDrawPoint = lastDrawPoint;
        lastLastColor = lastColor;
        lastDrawPoint = p;
        haveLastPoint = true;
        lastColor = GetPixel(p.X, p.Y);
        SetPixel(p.X, p.Y, colour);
    }

protected:
    int pointsInDraw = 0;
    JexMath::Point lastDrawPoint;
    JexMath::Point lastLastDrawPoint;
    T lastColor{};
    T lastLastColor{};
    T penColor{};
    // A first stroke point at (0, 0) must not be taken for the stroke's last point.
    bool haveLastPoint = false;

private:
    static NotSupported NotImplemented(const char* operation) {
        return NotSupported(std::string("JexCanvas2D::") + operation + " is not implemented by this canvas");
    }
    static JexMath::Point Truncate(JexMath::Vector2 v) { return {TruncateToInt(v.X), TruncateToInt(v.Y)}; }
    static std::uint16_t Short(int value) { return static_cast<std::uint16_t>(value); }

    void PlotEllipse(int xc, int yc, int x, int y, T colour, bool fill) {
        if (fill) {
            DrawScanLine(xc - x, xc + x, yc - y, colour);
            DrawScanLine(xc - x, xc + x, yc + y, colour);
            return;
        }
        SetPixel(xc + x, yc + y, colour);
        if (x != 0 || y != 0) SetPixel(xc - x, yc - y, colour);
        if (x != 0 && y != 0) {
            SetPixel(xc + x, yc - y, colour);
            SetPixel(xc - x, yc + y, colour);
        }
    }

    void ScanRow(std::vector<FillScan>& stack, int minX, int maxX, int row, bool down, T fillColor, T oldColor) {
        bool open = false;
        int start = 0;
        for (int px = minX; px <= maxX; ++px) {
            if (GetPixel(px, row) == oldColor) {
                if (!open) start = px;
                open = true;
            } else if (open) {
                DrawScanLine(start, px - 1, row, fillColor, oldColor);
                stack.push_back({Short(start), Short(px - 1), Short(row), down, start == minX, false});
                open = false;
            }
        }
        if (open) {
            DrawScanLine(start, maxX, row, fillColor, oldColor);
            stack.push_back({Short(start), Short(maxX), Short(row), down, start == minX, true});
        }
    }
};

}  // namespace Jexora
