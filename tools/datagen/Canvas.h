#ifndef BRANTORA_DATAGEN_CANVAS_H
#define BRANTORA_DATAGEN_CANVAS_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A colour with straight (not premultiplied) alpha, every channel 0..255.
struct Rgba {
	float r = 0, g = 0, b = 0, a = 0;
};

inline Rgba rgba(float r, float g, float b, float a = 255)
{
	return Rgba{r, g, b, a};
}
// Linear blend of two colours, t in 0..1.
Rgba mix(const Rgba& p, const Rgba& q, float t);
// The colour scaled toward black (k < 1) or toward white (k > 1), alpha kept.
Rgba shade(const Rgba& c, float k);

// A picture being drawn: float pixels, painted with signed distance
// functions so that every edge gets the same soft antialiasing, and
// composited with "over". Pixels are addressed by their centres at x + 0.5.
class Canvas {
public:
	Canvas(int w, int h, Rgba fill = Rgba{});

	int width() const { return w; }
	int height() const { return h; }
	Rgba& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
	const Rgba& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }

	// Composites colour c over the pixel with coverage 0..1.
	void blend(int x, int y, const Rgba& c, float coverage);
	// Adds light: the colour's channels times k are added, alpha grows to match.
	void glow(int x, int y, const Rgba& c, float k);

	// Paints every pixel where sdf(x, y) < 0.5 with colour(x, y), the edge
	// softened over one pixel. sdf is a distance in pixels (negative inside).
	// Blocks of 8 x 8 pixels whose centre lies well outside are skipped
	// (the distance functions never overstate the distance).
	template <class Sdf, class Colour>
	void paint(Sdf sdf, Colour colour, float soft = 1.0f)
	{
		for (int by = 0; by < h; by += 8)
			for (int bx = 0; bx < w; bx += 8) {
				if (sdf(bx + 4.0f, by + 4.0f) > 6.5f + soft)
					continue;
				for (int y = by; y < std::min(by + 8, h); ++y)
					for (int x = bx; x < std::min(bx + 8, w); ++x) {
						float fx = x + 0.5f, fy = y + 0.5f;
						float d = sdf(fx, fy);
						float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
						if (cover > 0)
							blend(x, y, colour(fx, fy), cover);
					}
			}
	}
	// Paints one flat colour through an SDF.
	template <class Sdf>
	void fill(Sdf sdf, const Rgba& c, float soft = 1.0f)
	{
		paint(
			sdf, [&](float, float) { return c; }, soft);
	}
	// Sets every pixel whose centre lies inside (sdf <= 0) to exactly c, with
	// no antialiasing: hard-edged areas such as the detail colour.
	template <class Sdf>
	void stamp(Sdf sdf, const Rgba& c)
	{
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				if (sdf(x + 0.5f, y + 0.5f) <= 0)
					at(x, y) = c;
	}
	// Runs f(x, y, pixel) over every pixel.
	template <class F>
	void each(F f)
	{
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				f(x, y, at(x, y));
	}

	// Draws another canvas over this one with its top-left corner at (x, y).
	void draw(const Canvas& src, int x, int y, float opacity = 1.0f);
	// A copy scaled to w x h by area averaging (premultiplied).
	Canvas scaled(int nw, int nh) const;
	// A copy mirrored left to right.
	Canvas mirrored() const;
	// Turns every pixel into an opaque one over colour bg.
	void flatten(const Rgba& bg);

	// Text in a DejaVu face (a file name below the DejaVu folder), pixel size
	// ptSize, drawn with its top-left corner at (x, y). Returns the width.
	int text(const std::string& s, const std::string& face, int ptSize, int x, int y, const Rgba& c);
	// The width and height of a text.
	static void textSize(const std::string& s, const std::string& face, int ptSize, int& tw, int& th);
	// Text centred on x.
	void textCentred(const std::string& s, const std::string& face, int ptSize, int cx, int y, const Rgba& c);
	// Text with a soft dark shadow, centred on x.
	void textShadowed(
		const std::string& s, const std::string& face, int ptSize, int cx, int y, const Rgba& c, const Rgba& shadow);

private:
	int w, h;
	std::vector<Rgba> px;
};

// The folder of the DejaVu fonts.
extern const char* const dejaVuDir;

#endif
