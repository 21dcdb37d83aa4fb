/*
 * Checks where the scene draws on an 800 by 480 screen. First the layout helpers are checked on
 * their own: the text box and its inset, choice rows, where characters stand, and point-in-rect.
 * Then whole frames are drawn through ScenePlay and read pixel by pixel against the blue fill
 * painted before each draw. Characters use solid 60x100 pictures whose red value tells which
 * character is drawn and which facing it shows.
 */
#include "ScenePlayFixture.h"

#include "dialog/SceneLayout.h"

TEST(SceneLayout, PlacesBoxRowsAndCharacters)
{
	const SDL_Rect box = Dialog::textBox(800, 480);
	EXPECT_EQ((std::vector<int>{10, 346, 780, 124}), (std::vector<int>{box.x, box.y, box.w, box.h}));
	const SDL_Rect text = Dialog::insetRect(box, 10);
	EXPECT_EQ((std::vector<int>{20, 356, 760, 104}), (std::vector<int>{text.x, text.y, text.w, text.h}));
	// With a 14-pixel font a row is 24 high (14 * 1.75 = 24.5, truncated), but tops are 356 plus i
	// * 24.5 truncated as a whole: 380, 405, 429. They are not sums of 24-pixel rows.
	const int rowTops[] = {356, 380, 405, 429};
	for (int i = 0; i < 4; ++i) {
		const SDL_Rect row = Dialog::choiceRow(text, 14, i);
		EXPECT_EQ(rowTops[i], row.y) << i;
		EXPECT_EQ(24, row.h);
	}
	// However far down, a row never comes round above the box.
	for (int height : {14, 17, 40}) {
		int top = text.y;
		for (int i = 0; i < 5000; ++i) {
			const SDL_Rect row = Dialog::choiceRow(text, height, i);
			ASSERT_GE(row.y, top) << height << " " << i;
			top = row.y;
		}
		// The top settles at 32767, the largest y an SDL_Rect's Sint16 field holds, rather than
		// wrapping to a negative value.
		EXPECT_EQ(32767, top) << height;
	}

	// Centres of 1, 2 and 3 characters on each side of an 800-pixel stage.
	const struct {
		int count;
		std::vector<int> leftCentres;
	} groups[] = {{1, {200}}, {2, {100, 200}}, {3, {100, 200, 300}}};
	for (const auto& g : groups) {
		for (int i = 0; i < g.count; ++i) {
			// standX returns a left edge: the centre minus half the 160-pixel width. The right
			// side repeats the left layout shifted by half the stage, 400.
			EXPECT_EQ(g.leftCentres[i] - 80, Dialog::standX(i, g.count, 800, true, 160)) << g.count << " " << i;
			EXPECT_EQ(g.leftCentres[i] + 400 - 80, Dialog::standX(i, g.count, 800, false, 160)) << g.count << " " << i;
		}
	}

	SDL_Rect rect = {10, 20, 30, 40};
	// Both edges count: x runs from 10 to 40 and y from 20 to 60 inclusive, so (40, 60) is inside
	// and 41 or 61 is not.
	EXPECT_TRUE(Dialog::inRect(10, 20, rect));
	EXPECT_TRUE(Dialog::inRect(40, 60, rect));
	EXPECT_FALSE(Dialog::inRect(41, 60, rect));
	EXPECT_FALSE(Dialog::inRect(40, 61, rect));
	EXPECT_FALSE(Dialog::inRect(9, 30, rect));
}

class SceneDraw : public ScenePlay {
protected:
	// A character with 60x100 pictures: "left" in one colour, "right" in another.
	std::string character(const std::string& name, Uint8 leftRed, Uint8 rightRed)
	{
		// Both pictures go into the fixture's temp folder, and the element maps the image ids left
		// and right to them.
		const std::string left = writePicture(dir, name + "_left.bmp", 60, 100, leftRed, 0, 0);
		const std::string right = writePicture(dir, name + "_right.bmp", 60, 100, rightRed, 0, 0);
		return "<Character name='" + name + "'><Image id='left' file='" + left + "'/><Image id='right' file='" + right +
			"'/></Character>";
	}

	Uint32 blue() const { return rgb(0, 0, 255); }
};

TEST_F(SceneDraw, TextBoxLiesOverTheLowerScreen)
{
	// An empty statement shows only the text box, so the checks see its fill and edge with no text
	// on them.
	play("<Sequence id='1'><Statement who='A' what=''/></Sequence>");
	frame();
	const Uint32 fill = rgb(200, 255, 200), black = rgb(0, 0, 0);
	// The box spans x 10 to 790 and y 346 to 470. It is filled inside, black on its edge rows and
	// columns, and blue just outside.
	EXPECT_EQ(fill, pixel(400, 450));
	EXPECT_EQ(fill, pixel(780, 460));
	EXPECT_EQ(black, pixel(400, 346));
	EXPECT_EQ(black, pixel(400, 470));
	EXPECT_EQ(black, pixel(10, 400));
	EXPECT_EQ(black, pixel(790, 400));
	EXPECT_EQ(blue(), pixel(400, 340));
	EXPECT_EQ(blue(), pixel(400, 475));
	EXPECT_EQ(blue(), pixel(5, 400));
	EXPECT_EQ(blue(), pixel(795, 400));
}

TEST_F(SceneDraw, CharactersStandOnTheBoxFacingTheMiddle)
{
	play(character("Ann", 10, 20) + character("Bo", 30, 40) + character("Cy", 50, 60) + character("Di", 70, 80) +
		"<Sequence id='1'><Enter who='Ann,Bo,Cy' where='left'/><Enter who='Di' where='right'/>"
		"<Statement who='Ann' what='hello'/></Sequence>");
	frame();
	frame();
	// Left group of three centred on 100, 200 and 300 showing their "right"
	// pictures; Di alone on the right centred on 600 showing the "left" one.
	const struct {
		int centre;
		Uint8 red;
	} stands[] = {{100, 20}, {200, 40}, {300, 60}, {600, 70}};
	for (const auto& s : stands) {
		const Uint32 colour = rgb(s.red, 0, 0);
		// Pictures stand with their bottom row at 345, just above the box top at 346. A 100-high
		// picture's top-left pixel is therefore (centre - 30, 246) and its bottom-right is (centre
		// + 29, 345).
		EXPECT_EQ(colour, pixel(s.centre - 30, 246)) << s.centre;
		EXPECT_EQ(colour, pixel(s.centre + 29, 345)) << s.centre;
		EXPECT_EQ(blue(), pixel(s.centre, 245)) << s.centre;
		EXPECT_NE(colour, pixel(s.centre, 346)) << s.centre;
	}
	// x 69 and 630 lie just past the outer pictures, whose edges are 100 - 30 = 70 and 600 + 29 =
	// 629.
	EXPECT_EQ(blue(), pixel(69, 300));
	EXPECT_EQ(blue(), pixel(630, 300));
}

TEST_F(SceneDraw, PromptFramesItsRowsAndTheHintNamesTheSkipKey)
{
	play("<Sequence id='1'><Prompt><Choice what='' goto='quit'/><Choice what='' goto='quit'/></Prompt></Sequence>");
	frame();
	const int height = scene->font.getHeight("%s", "");
	// Rows are the font height times 1.75, truncated, the same as the choiceRects heights.
	const int rowHeight = static_cast<int>(height * 1.75);
	const Uint32 frameColour = rgb(100, 0, 0);
	// Each frame has its row's size, 5 pixels up and to the left of it.
	EXPECT_EQ(frameColour, pixel(400, 351));
	EXPECT_EQ(frameColour, pixel(400, 351 + rowHeight));
	// The bottom edge of the second frame: the second row's top (356 + rowHeight), plus its
	// height, minus the 5-pixel offset.
	EXPECT_EQ(frameColour, pixel(400, 356 + static_cast<int>(height * 1.75) - 5 + rowHeight));

	// Looks for any non-blue pixel in the top-left strip 200 pixels wide and one font height tall,
	// where the hint is drawn.
	const auto hintInk = [&] {
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < 200; ++x)
				if (pixel(x, y) != blue())
					return true;
		return false;
	};
	EXPECT_TRUE(hintInk());
	// With no skip key set, the same strip must stay blue.
	scene->skipKey = SDLKey(0);
	frame();
	EXPECT_FALSE(hintInk());
}
