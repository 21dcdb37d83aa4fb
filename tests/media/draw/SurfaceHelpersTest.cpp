/*
 * Checks the surface helpers on small software surfaces: colour migration, cutting a tile against
 * a source area, per-pixel alpha blits, the screen's stack of clip rectangles, display-format
 * conversion and copying, and the QLO value and drawing helpers. Each test creates its own
 * surfaces and frees them before it ends. Pixels are read back through rgbaAt, so expectations are
 * written as channel numbers whatever the mask layout. The ScreenClip tests run on the dummy
 * screen fixture and inspect its global screen.
 */
#include "media/draw/DrawHelpers.h"
#include "media/draw/SurfaceHelpers.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"

#include <gtest/gtest.h>

namespace {

struct Rgba {
	int r, g, b, a;
	bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
	return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Splits one pixel with the surface's own format, so the result does not depend on channel order;
// the coordinates are narrowed to Sint16 for QLO_GetPixel and must stay in that range.
Rgba rgbaAt(SDL_Surface* s, int x, int y)
{
	Uint8 r, g, b, a;
	SDL_GetRGBA(QLO_GetPixel(s, Sint16(x), Sint16(y)), s->format, &r, &g, &b, &a);
	return {r, g, b, a};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b)
{
	return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

// The expected colours match (pixel + weight × target) / (weight + 1), truncated, on the chosen
// channels only. Toward white at weight 5, red gives (90 + 1275) / 6 = 227 and green (150 + 1275)
// / 6 = 237, while alpha stays 200 because alpha is not chosen.
TEST(MigrateColor, MovesChosenChannelsTowardTheColour)
{
	const struct {
		const char* name;
		Rgba target;
		float weight;
		bool rgb, alpha;
		Rgba expected;
	} cases[] = {
		{"wreck toward black", {0, 0, 0, 0}, 2, true, false, {30, 50, 85, 200}},
		{"weight 0 keeps the pixel", {255, 255, 255, 0}, 0, true, true, {90, 150, 255, 200}},
		{"alpha only", {0, 0, 0, 0}, 1, false, true, {90, 150, 255, 100}},
		{"toward white", {255, 255, 255, 255}, 5, true, false, {227, 237, 255, 200}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, 3, 2);
		QLO_Fill(s, SDL_MapRGBA(s->format, 90, 150, 255, 200));
		migrateColor(s,
			SDL_MapRGBA(s->format, Uint8(c.target.r), Uint8(c.target.g), Uint8(c.target.b), Uint8(c.target.a)),
			c.weight, c.rgb, c.alpha);
		EXPECT_EQ(rgbaAt(s, 0, 0), c.expected);
		EXPECT_EQ(rgbaAt(s, 2, 1), c.expected);
		SDL_FreeSurface(s);
	}
	// Other pixel sizes are left alone rather than misread.
	SDL_Surface* s16 = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0, 0, 0, 0);
	QLO_Fill(s16, 0x1234);
	// Target 0 at weight 2 would change any pixel it touched, so an unchanged 0x1234 shows the
	// 16-bit surface was skipped.
	migrateColor(s16, 0, 2, true, true);
	EXPECT_EQ(QLO_GetPixel(s16, 1, 1), 0x1234u);
	SDL_FreeSurface(s16);
}

// Each case is tile, source area, then both after the call. A tile hanging off the left or top by
// n moves to 0 and shrinks by n, while the source area's origin and size both grow by n: x = -30
// gives a tile at 0, 70 wide, and a source at 30, 430 wide. A tile running past 400 × 240 is cut
// there, so 350 + 100 leaves 50.
TEST(GetInsideClip, CutsTheTileAndMovesTheSourceOrigin)
{
	const struct {
		SDL_Rect a, b, expectedA, expectedB;
	} cases[] = {
		{{-30, 10, 100, 50}, {0, 0, 400, 240}, {0, 10, 70, 50}, {30, 0, 430, 240}},
		{{20, 30, 100, 50}, {0, 0, 400, 240}, {20, 30, 100, 50}, {0, 0, 400, 240}},
		{{350, 200, 100, 100}, {0, 0, 400, 240}, {350, 200, 50, 40}, {0, 0, 400, 240}},
		{{10, -20, 30, 40}, {0, 0, 400, 240}, {10, 0, 30, 20}, {0, 20, 400, 260}},
	};
	for (const auto& c : cases) {
		SDL_Rect a = c.a, b = c.b;
		EXPECT_EQ(getInsideClip(&a, &b), &a);
		EXPECT_TRUE(sameRect(a, c.expectedA)) << a.x << "," << a.y << " " << a.w << "x" << a.h;
		EXPECT_TRUE(sameRect(b, c.expectedB)) << b.x << "," << b.y << " " << b.w << "x" << b.h;
	}
}

// The expected values match (src × a + dst × (256 − a)) >> 8 per colour channel, with destination
// alpha kept at 255. Opaque red 200 gives 200 × 255 >> 8 = 199, alpha 0 leaves the pixel
// unchanged, and at a = 128 red becomes 100 and the destination blue 40 becomes 40 × 128 >> 8 =
// 20.
TEST(BlendBlit, CompositesByPixelAlphaAndClipsBothSides)
{
	SDL_Surface* src = QLO_CreateSurface32(SDL_SWSURFACE, 4, 1);
	SDL_Surface* dst = QLO_CreateSurface32(SDL_SWSURFACE, 4, 1);
	QLO_Pixel(src, 0, 0, SDL_MapRGBA(src->format, 200, 100, 0, 255));
	QLO_Pixel(src, 1, 0, SDL_MapRGBA(src->format, 200, 100, 0, 0));
	QLO_Pixel(src, 2, 0, SDL_MapRGBA(src->format, 200, 100, 0, 128));
	QLO_Pixel(src, 3, 0, SDL_MapRGBA(src->format, 1, 2, 3, 255));
	QLO_Fill(dst, SDL_MapRGBA(dst->format, 0, 0, 40, 255));
	blendBlit(src, nullptr, dst, nullptr, false);
	EXPECT_EQ(rgbaAt(dst, 0, 0), (Rgba{199, 99, 0, 255}));
	EXPECT_EQ(rgbaAt(dst, 1, 0), (Rgba{0, 0, 40, 255}));
	EXPECT_EQ(rgbaAt(dst, 2, 0), (Rgba{100, 50, 20, 255}));

	// A destination left of the surface starts the copy further into the source.
	QLO_Fill(dst, SDL_MapRGBA(dst->format, 0, 0, 0, 255));
	// Placing the 4-wide source at x = -3 skips its first three columns. Only column 3, colour (1,
	// 2, 3), lands at destination x 0, and the other destination pixels keep the black fill.
	SDL_Rect at = QLO_MakeRect(-3, 0, 4, 1);
	blendBlit(src, nullptr, dst, &at, false);
	EXPECT_EQ(rgbaAt(dst, 0, 0).b, 2); // 3 * 255 >> 8
	EXPECT_EQ(rgbaAt(dst, 1, 0), (Rgba{0, 0, 0, 255}));

	// Wholly outside, or a missing surface: nothing happens.
	SDL_Rect away = QLO_MakeRect(10, 0, 4, 1);
	blendBlit(src, nullptr, dst, &away, false);
	blendBlit(nullptr, nullptr, dst, nullptr, false);
	EXPECT_EQ(rgbaAt(dst, 3, 0), (Rgba{0, 0, 0, 255}));
	SDL_FreeSurface(src);
	SDL_FreeSurface(dst);
}

class ScreenClip : public DummyScreenTest {};

TEST_F(ScreenClip, NestedSavesRestoreInOrderAndStayOnTheScreen)
{
	SDL_Rect whole = QLO_MakeRect(0, 0, 800, 480);
	SDL_Rect view = QLO_MakeRect(400, 0, 400, 240), box = QLO_MakeRect(700, 10, 100, 100);
	setClip(view);
	setClip(box);
	EXPECT_TRUE(sameRect(screen->clip_rect, box));
	restoreClip();
	EXPECT_TRUE(sameRect(screen->clip_rect, view));
	restoreClip();
	EXPECT_TRUE(sameRect(screen->clip_rect, whole));
	restoreClip(); // nothing saved: the whole screen
	EXPECT_TRUE(sameRect(screen->clip_rect, whole));

	// A rectangle reaching past the screen's corner is cut to the screen, so
	// that blits and primitives never write outside the pixels.
	setClip(QLO_MakeRect(760, 440, 200, 200));
	EXPECT_TRUE(sameRect(screen->clip_rect, QLO_MakeRect(760, 440, 40, 40)));
	// The oversized fill and the 300 × 300 blit at (700, 400) both cover the whole screen corner.
	// Afterwards only the 40 × 40 clip area is white: (799, 479) lies inside it, and (759, 479) is
	// one column to its left.
	QLO_RectFilled(screen, 0, 0, 2000, 2000, 0xffffff);
	SDL_Surface* big = QLO_CreateSurface32(SDL_SWSURFACE, 300, 300);
	QLO_Fill(big, 0xffffffff);
	QLO_Draw(big, screen, 700, 400);
	SDL_FreeSurface(big);
	restoreClip();
	EXPECT_EQ(QLO_GetPixel(screen, 799, 479), 0xffffffu);
	EXPECT_EQ(QLO_GetPixel(screen, 759, 479), 0u);
}

TEST_F(ScreenClip, DisplayFormatConversionsAndCopies)
{
	SDL_Surface* rgba = QLO_CreateSurface32(SDL_SWSURFACE, 5, 5);
	// rgba is still needed below for displayFormatAlpha, so this conversion is given a copy. The
	// result has the screen's colour masks and no alpha mask.
	SDL_Surface* plain = displayFormat(QLO_CopySurface(rgba));
	ASSERT_TRUE(plain);
	EXPECT_EQ(plain->format->Rmask, screen->format->Rmask);
	EXPECT_EQ(plain->format->Amask, 0u);
	SDL_Surface* alpha = displayFormatAlpha(rgba); // rgba is freed here
	ASSERT_TRUE(alpha);
	EXPECT_NE(alpha->format->Amask, 0u);
	EXPECT_EQ(displayFormat(nullptr), nullptr);

	QLO_SetColorkey(plain, 0x123456);
	SDL_Surface* copy = copySurface(plain);
	ASSERT_TRUE(copy);
	EXPECT_NE(copy, plain);
	EXPECT_TRUE(copy->flags & SDL_SRCCOLORKEY);
	EXPECT_EQ(copy->format->colorkey, 0x123456u);
	EXPECT_EQ(loadIMG("no/such/picture.png"), nullptr);
	SDL_FreeSurface(copy);
	SDL_FreeSurface(plain);
	SDL_FreeSurface(alpha);
}

TEST(DrawHelpers, ValueMakersAndCentring)
{
	const struct {
		int v, expected;
	} clamps[] = {{300, 255}, {-4, 0}, {7, 7}, {0, 0}, {255, 255}};
	for (const auto& c : clamps)
		EXPECT_EQ(QLO_Clamp(c.v, 0, 255), c.expected) << c.v;

	SDL_Surface* rgba = QLO_CreateSurface32(SDL_SWSURFACE, 5, 5);
	// Alpha sits in the top byte of this format, so 0x80 replaces 0xff and the colour bits stay.
	// With no target format, ConvertColor gives 0.
	EXPECT_EQ(QLO_MixAlpha(rgba->format, 0xff123456u, 0x80), 0x80123456u);
	EXPECT_EQ(QLO_ConvertColor(rgba->format, 0x00ff0000u, nullptr), 0u);
	EXPECT_EQ(QLO_CreateSurfaceFrom(nullptr, 5, 5, rgba->format), nullptr);
	EXPECT_EQ(QLO_RestoreClip(nullptr), nullptr);

	SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 20, 32, 0xff0000, 0xff00, 0xff, 0);
	EXPECT_EQ(QLO_ConvertColor(rgba->format, SDL_MapRGB(rgba->format, 1, 2, 3), target->format), 0x010203u);
	QLO_Fill(rgba, SDL_MapRGBA(rgba->format, 255, 255, 255, 255));
	// A 5 × 5 surface centred on (10, 10) starts at 10 − 5 / 2 = 8 and ends at 12, so columns 7
	// and 13 stay black.
	QLO_DrawCenter(rgba, target, 10, 10);
	EXPECT_EQ(QLO_GetPixel(target, 8, 8), 0xffffffu);
	EXPECT_EQ(QLO_GetPixel(target, 7, 8), 0u);
	EXPECT_EQ(QLO_GetPixel(target, 12, 12), 0xffffffu);
	EXPECT_EQ(QLO_GetPixel(target, 13, 12), 0u);

	Uint32 pixels[6] = {1, 2, 3, 4, 5, 6};
	// The buffer is read row by row, 3 wide: pixel (2, 1) is entry 1 × 3 + 2 = 5, which holds 6.
	SDL_Surface* over = QLO_CreateSurfaceFrom(pixels, 3, 2, target->format);
	ASSERT_TRUE(over);
	EXPECT_EQ(QLO_GetPixel(over, 2, 1), 6u);
	SDL_FreeSurface(over);
	SDL_FreeSurface(target);
	SDL_FreeSurface(rgba);
}
