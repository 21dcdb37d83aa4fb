#ifndef BRANTORA_DATAGEN_SHAPES_H
#define BRANTORA_DATAGEN_SHAPES_H

#include <cmath>
#include <vector>

// Signed distance functions (negative inside, in pixels) that the canvas
// paints with, and the small vector type they work on.
struct Vec {
	float x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b)
{
	return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b)
{
	return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k)
{
	return {a.x * k, a.y * k};
}
inline float dot(Vec a, Vec b)
{
	return a.x * b.x + a.y * b.y;
}
inline float length(Vec a)
{
	return std::sqrt(dot(a, a));
}

namespace sdf {

inline auto circle(float cx, float cy, float r)
{
	return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// An ellipse (approximate distance, good enough for soft edges).
inline auto ellipse(float cx, float cy, float rx, float ry)
{
	return [=](float x, float y) {
		float dx = (x - cx) / rx, dy = (y - cy) / ry;
		float k = std::sqrt(dx * dx + dy * dy);
		return (k - 1.0f) * std::min(rx, ry);
	};
}
inline auto box(float x0, float y0, float x1, float y1, float radius = 0)
{
	return [=](float x, float y) {
		float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
		float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
		float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
		float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
		return outside + std::min(std::max(qx, qy), 0.0f) - radius;
	};
}
// A line segment of thickness 2 * r.
inline auto segment(Vec a, Vec b, float r)
{
	return [=](float x, float y) {
		Vec p{x, y}, pa = p - a, ba = b - a;
		float t = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
		return length(pa - ba * t) - r;
	};
}
// A ring of radius r and thickness 2 * half.
inline auto ring(float cx, float cy, float r, float half)
{
	return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half; };
}

// A closed polygon (any winding, may be concave).
class Polygon {
public:
	explicit Polygon(std::vector<Vec> points) : v(std::move(points)) {}
	float operator()(float x, float y) const
	{
		Vec p{x, y};
		float d = dot(p - v[0], p - v[0]);
		bool inside = false;
		for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
			Vec e = v[j] - v[i], w = p - v[i];
			float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-6f), 0.0f, 1.0f);
			Vec b = w - e * t;
			d = std::min(d, dot(b, b));
			if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
				inside = !inside;
		}
		return inside ? -std::sqrt(d) : std::sqrt(d);
	}

private:
	std::vector<Vec> v;
};

// The polygon given by its upper half (points from nose to tail), mirrored
// about the horizontal line y = axis: the usual form of a ship's outline.
Polygon mirroredY(const std::vector<Vec>& upper, float axis);

inline auto unite(float a, float b)
{
	return std::min(a, b);
}

} // namespace sdf

#endif
