// The widget base's rectangle and the check box's toggling and drawing.
#include "frontend/Widgets.h"

#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The background differs from both drawing colours, so a pixel the box never touched can be told
// apart from its fill and its border.
const Uint32 fillColour = 0xFFFFFF;
const Uint32 borderColour = 0;
const Uint32 background = 0x123456;

// A 25 x 25 box at (60, 60), bound to a variable.
struct BoundBox {
	WUI_CheckBox box;
	bool value = false;
	BoundBox()
	{
		box.setRect(60, 60, 25, 25);
		box.setVar(&value);
	}
};

} // namespace

// The expected values fit right = x + w, bottom = y + h and centre = x + w / 2 rounded down: 60 +
// 25 gives 85, and 60 + 12 gives 72. With x = -5 and w = 1 the centre stays at -5, and a zero size
// puts every edge and the centre on the corner.
TEST(WidgetRect, EdgesAndCentreFollowTheRectangle)
{
	struct Case {
		short x, y;
		unsigned short w, h;
		short right, bottom, cx, cy;
	} cases[] = {
		{60, 60, 25, 25, 85, 85, 72, 72},
		{10, 20, 30, 40, 40, 60, 25, 40},
		{-5, 7, 1, 0, -4, 7, -5, 7},
		{0, 0, 0, 0, 0, 0, 0, 0},
	};
	for (const Case& c : cases) {
		WUI_CheckBox box;
		box.setRect(c.x, c.y, c.w, c.h);
		EXPECT_EQ(box.rect.x, c.x);
		EXPECT_EQ(box.rect.w, c.w);
		EXPECT_EQ(box.left, c.x);
		EXPECT_EQ(box.top, c.y);
		EXPECT_EQ(box.right, c.right);
		EXPECT_EQ(box.bottom, c.bottom);
		EXPECT_EQ(box.centreX, c.cx) << c.w;
		EXPECT_EQ(box.centreY, c.cy) << c.h;
	}
}

// The bound box takes both edges as inside, so a hold at 60 and a release at 85 toggle, while 59
// and 86 do not. A second hold outside cancels the first, an extra release does nothing, and two
// full clicks toggle back to false.
TEST(CheckBox, TogglesOnlyOnAPressAndReleaseInside)
{
	struct Case {
		const char* name;
		std::function<void(WUI_CheckBox&)> act;
		bool toggled;
	} cases[] = {
		{"press and release inside",
			[](WUI_CheckBox& b) {
				b.hold(70, 70);
				b.release(71, 72);
			},
			true},
		{"on the edges",
			[](WUI_CheckBox& b) {
				b.hold(60, 60);
				b.release(85, 85);
			},
			true},
		{"release outside",
			[](WUI_CheckBox& b) {
				b.hold(70, 70);
				b.release(86, 70);
			},
			false},
		{"press outside",
			[](WUI_CheckBox& b) {
				b.hold(59, 70);
				b.release(70, 70);
			},
			false},
		{"release without a press", [](WUI_CheckBox& b) { b.release(70, 70); }, false},
		{"a second release",
			[](WUI_CheckBox& b) {
				b.hold(70, 70);
				b.release(70, 70);
				b.release(70, 70);
			},
			true},
		{"press inside, then outside",
			[](WUI_CheckBox& b) {
				b.hold(70, 70);
				b.hold(90, 90);
				b.release(70, 70);
			},
			false},
		{"clicks do nothing", [](WUI_CheckBox& b) { b.click(70, 70); }, false},
		{"two whole clicks",
			[](WUI_CheckBox& b) {
				for (int i = 0; i < 2; ++i) {
					b.hold(70, 70);
					b.release(70, 70);
				}
			},
			false},
	};
	// Each case gets a fresh box whose value starts false, and every case must leave the box no
	// longer pressed.
	for (const Case& c : cases) {
		BoundBox bound;
		c.act(bound.box);
		EXPECT_EQ(bound.value, c.toggled) << c.name;
		EXPECT_FALSE(bound.box.pressed) << c.name;
	}

	WUI_CheckBox unbound;
	unbound.setRect(60, 60, 25, 25);
	unbound.hold(70, 70);
	unbound.release(70, 70); // nothing to toggle, and no crash
	EXPECT_FALSE(unbound.pressed);
}

TEST(CheckBox, DrawsFillBorderAndTheXOnlyForTheCheckedValue)
{
	SDL_Surface* surface = makeTestSurface(120, 120);
	// Clearing to the background before each draw keeps pixels from the previous draw from passing
	// for this one.
	auto drawn = [&](WUI_CheckBox& box) {
		SDL_FillRect(surface, nullptr, background);
		box.setDest(surface);
		box.draw();
	};
	auto pixel = [&](int x, int y) { return testPixel(surface, x, y); };

	BoundBox bound;
	drawn(bound.box);
	// The border lies on the rectangle's edges at 60 and 85, and the fill covers 61 to 84 inside
	// it.
	EXPECT_EQ(pixel(60, 60), borderColour);
	EXPECT_EQ(pixel(85, 85), borderColour);
	EXPECT_EQ(pixel(85, 60), borderColour);
	EXPECT_EQ(pixel(61, 61), fillColour);
	EXPECT_EQ(pixel(84, 84), fillColour);
	EXPECT_EQ(pixel(62, 62), fillColour) << "no X while unchecked";
	EXPECT_EQ(pixel(86, 86), background);
	EXPECT_EQ(pixel(59, 60), background);

	bound.value = true;
	drawn(bound.box);
	// The X runs along both diagonals from 2 to 23 pixels in: (62, 62) to (83, 83), and (83, 62)
	// to (62, 83).
	for (int i = 2; i <= 23; ++i) {
		EXPECT_EQ(pixel(60 + i, 60 + i), borderColour) << i;
		EXPECT_EQ(pixel(85 - i, 60 + i), borderColour) << i;
	}
	EXPECT_EQ(pixel(61, 61), fillColour) << "the X stops 2 pixels inside";
	EXPECT_EQ(pixel(72, 62), fillColour);

	// Checked when the variable holds the checked value, whichever it is.
	bound.box.checkedValue = false;
	// The checked value is now false while the variable is true, so there is no X; setting the
	// variable to false brings the X back.
	drawn(bound.box);
	EXPECT_EQ(pixel(62, 62), fillColour);
	bound.value = false;
	drawn(bound.box);
	EXPECT_EQ(pixel(62, 62), borderColour);

	WUI_CheckBox unbound;
	unbound.setRect(60, 60, 25, 25);
	unbound.checkedValue = false;
	drawn(unbound);
	EXPECT_EQ(pixel(62, 62), fillColour) << "an unbound box draws no X";

	// With fill and border off, only the X is drawn on the background, because the variable and
	// the checked value are both false.
	bound.box.fill = false;
	bound.box.border = false;
	drawn(bound.box);
	EXPECT_EQ(pixel(61, 61), background);
	EXPECT_EQ(pixel(60, 60), background);
	EXPECT_EQ(pixel(62, 62), borderColour);
	SDL_FreeSurface(surface);
}
