#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// A point or a vector, in whatever units the caller works in (stage points as a rule).
struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

/// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    Rect intersection(const Rect& other) const {
        float left = std::max(x, other.x);
        float top = std::max(y, other.y);
        float r = std::min(right(), other.right());
        float b = std::min(bottom(), other.bottom());
        if (r <= left || b <= top) {
            return {left, top, 0, 0};
        }
        return {left, top, r - left, b - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The largest rectangle of the aspect ratio of `content` that fits into `frame`, centred on both axes.
inline Rect showAllFit(const Rect& content, const Rect& frame) {
    if (content.empty() || frame.empty()) {
        return {frame.x, frame.y, 0, 0};
    }
    float scale = std::min(frame.width / content.width, frame.height / content.height);
    float w = content.width * scale;
    float h = content.height * scale;
    return {frame.x + (frame.width - w) / 2, frame.y + (frame.height - h) / 2, w, h};
}

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// This transform after `first`: apply(first.apply(p)).
    Matrix after(const Matrix& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace platform
