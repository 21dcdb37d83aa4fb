#include "media/draw/DrawHelpers.h"
#include "media/draw/GuiEffects.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SurfaceDeleter {
	void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, SurfaceDeleter> Surface;

Surface display(int w, int h)
{
	return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0));
}

struct Drawn {
	int count = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

Drawn drawnIn(SDL_Surface* s, int x1, int y1, int x2, int y2)
{
	Drawn d;
	for (int y = y1; y <= y2; ++y)
		for (int x = x1; x <= x2; ++x)
			if (QLO_GetPixel(s, Sint16(x), Sint16(y))) {
				++d.count;
				d.minX = std::min(d.minX, x);
				d.maxX = std::max(d.maxX, x);
				d.minY = std::min(d.minY, y);
				d.maxY = std::max(d.maxY, y);
			}
	return d;
}

Drawn laser(SDL_Surface* s, float progress)
{
	QLO_Fill(s, 0);
	drawLaserButtonRect(s, QLO_MakeRect(10, 10, 100, 50), 10, progress, 0xffffff, 255);
	return drawnIn(s, 0, 0, s->w - 1, s->h - 1);
}

} // namespace

TEST(LaserButtonRect, TracesTheOutlineAsProgressGrows)
{
	Surface s = display(130, 80);
	// Radius 10 is raised to 11: the top edge runs from 21 to 99, half of it by 0.1.
	Drawn tenth = laser(s.get(), 0.1f);
	EXPECT_EQ(tenth.count, 40);
	EXPECT_EQ(tenth.minX, 21);
	EXPECT_EQ(tenth.maxX, 60);
	EXPECT_EQ(tenth.minY, 10);
	EXPECT_EQ(tenth.maxY, 10);

	// 0.21875: the whole top edge and the corner arc from 270 to 303 degrees,
	// which ends above the corner's centre row and left of the right edge.
	Drawn corner = laser(s.get(), 0.21875f);
	EXPECT_EQ(drawnIn(s.get(), 21, 10, 99, 10).count, 79);
	Drawn arc = drawnIn(s.get(), 100, 0, 129, 79);
	EXPECT_GT(arc.count, 3);
	EXPECT_LE(arc.maxX, 106);
	EXPECT_LE(arc.maxY, 13);
	EXPECT_EQ(corner.maxY, arc.maxY);

	Drawn start = laser(s.get(), 0);
	EXPECT_EQ(start.count, 1);
	EXPECT_EQ(start.minX, 21);
	EXPECT_EQ(start.minY, 10);

	// Past 1 the whole outline: every edge reached, the same as at 1.
	Drawn whole = laser(s.get(), 1.5f);
	EXPECT_EQ(whole.minX, 10);
	EXPECT_EQ(whole.maxX, 110);
	EXPECT_EQ(whole.minY, 10);
	EXPECT_EQ(whole.maxY, 60);
	EXPECT_EQ(laser(s.get(), 1).count, whole.count);
	EXPECT_EQ(drawnIn(s.get(), 30, 20, 90, 50).count, 0) << "the inside stays empty";
}

TEST(Mosaics, WholeCellsOnlyAndEachCellFromItsOwnPixels)
{
	const struct {
		const char* name;
		void (*effect)(SDL_Surface*, SDL_Rect, int, int);
	} effects[] = {{"blocker", squareBlocker}, {"fuzzer", squareFuzzer}};
	for (const auto& e : effects) {
		SCOPED_TRACE(e.name);
		Surface s = display(40, 25);
		for (Sint16 y = 0; y < 25; ++y)
			for (Sint16 x = 0; x < 40; ++x)
				QLO_Pixel(s.get(), x, y, Uint32(x * 6) << 16 | Uint32(y * 9) << 8);
		e.effect(s.get(), QLO_MakeRect(0, 0, 35, 20), 10, 10);
		// The five columns right of the three cells and the rows below the two keep their pixels.
		for (Sint16 y = 0; y < 25; ++y)
			for (Sint16 x = 0; x < 40; ++x) {
				if (x >= 30 || y >= 20) {
					ASSERT_EQ(QLO_GetPixel(s.get(), x, y), Uint32(x * 6) << 16 | Uint32(y * 9) << 8) << x << "," << y;
				}
			}
		if (e.effect == squareBlocker) {
			// Each cell takes its centre pixel: cell (1, 1) spans 10-19 and its centre is (14, 14).
			for (Sint16 y = 10; y < 20; ++y)
				for (Sint16 x = 10; x < 20; ++x)
					ASSERT_EQ(QLO_GetPixel(s.get(), x, y), Uint32(14 * 6) << 16 | Uint32(14 * 9) << 8);
		} else {
			// The gradient runs between the cell's corners: red grows along x, green along y.
			EXPECT_EQ(QLO_GetPixel(s.get(), 10, 10), Uint32(60) << 16 | Uint32(90) << 8);
			EXPECT_EQ(QLO_GetPixel(s.get(), 19, 19), Uint32(114) << 16 | Uint32(171) << 8);
			EXPECT_EQ(QLO_GetPixel(s.get(), 16, 13), Uint32(96) << 16 | Uint32(117) << 8);
		}
	}
	// Cells of no size do nothing.
	Surface s = display(4, 4);
	squareBlocker(s.get(), QLO_MakeRect(0, 0, 4, 4), 0, 2);
	squareFuzzer(s.get(), QLO_MakeRect(0, 0, 4, 4), 2, -1);
}
