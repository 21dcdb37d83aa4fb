// The scrolling strip of item pictures: defaults, the item list, selection
// and key navigation, sizing, and where drawing puts slots, buttons and the
// selection frame in each of the four directions.
#include "media/draw/ScrollingList.h"

#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

namespace {

// Anything with a picture will do as an item.
struct Item {
	SDL_Surface* pic = nullptr;
};

using Strip = KZ_ScrollingList<Item>;

SDL_Surface* solid(int w, int h, Uint32 colour)
{
	SDL_Surface* s = makeTestSurface(w, h);
	SDL_FillRect(s, nullptr, colour);
	return s;
}

// Items A, B, C, ... each with a solid picture of its own colour.
class Items : public testing::Test {
protected:
	static constexpr int count = 6;
	Item item[count];
	~Items() override
	{
		for (Item& i : item)
			SDL_FreeSurface(i.pic);
	}
	void SetUp() override
	{
		for (int i = 0; i < count; ++i)
			item[i].pic = solid(10, 8, colourOf(i));
	}
	static Uint32 colourOf(int i) { return 0x102030u * Uint32(i + 1); }
	// A 200 x 100 strip holding the first n items.
	std::unique_ptr<Strip> strip(int n, int w = 200, int h = 100)
	{
		auto s = std::make_unique<Strip>(nullptr, 0, 0, w, h, nullptr);
		for (int i = 0; i < n; ++i)
			s->add(&item[i]);
		return s;
	}
	void press(Strip& s, SDLKey key, int times = 1)
	{
		for (int i = 0; i < times; ++i)
			s.eventKeyPress(key);
	}
};

} // namespace

TEST_F(Items, NewWidgetDefaults)
{
	std::list<Item*>* given = new std::list<Item*>{&item[0], &item[1]};
	const struct {
		int w, h;
		std::list<Item*>* items;
		int direction;
	} cases[] = {{200, 100, nullptr, 3}, {100, 100, nullptr, 1}, {100, 200, given, 1}, {-300, 40, nullptr, 3}};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
		Strip s(nullptr, 7, 9, c.w, c.h, c.items);
		EXPECT_EQ(s.direction, c.direction);
		EXPECT_EQ(s.w, std::abs(c.w));
		EXPECT_EQ(s.h, c.h);
		ASSERT_NE(s.items, nullptr);
		if (c.items) {
			EXPECT_EQ(s.items, given);
		}
		// Items already in a given list are not counted.
		EXPECT_EQ(s.size(), 0);
		EXPECT_EQ(s.find(0, false), nullptr);
		EXPECT_EQ(s.scrollOffset, 0);
		EXPECT_EQ(s.selIndex, -1);
		EXPECT_EQ(s.getSelected(), nullptr);
		EXPECT_EQ(s.selectColor, 0xAA2222u);
		EXPECT_EQ(s.selectThickness, 2);
		EXPECT_EQ(s.numShowing, 3);
		EXPECT_EQ(s.color, 0x555555u);
		EXPECT_EQ(s.alpha, 0);
		EXPECT_EQ(s.spacing, 5);
		EXPECT_EQ(s.border, 2);
		EXPECT_EQ(s.buttonW, 20);
		EXPECT_EQ(s.buttonH, 20);
		EXPECT_EQ(s.nextKey, SDLK_DOWN);
		EXPECT_EQ(s.prevKey, SDLK_UP);
		EXPECT_EQ(s.selectKey, SDLK_RETURN);
		EXPECT_EQ(s.joyIndex, -1);
		EXPECT_EQ(s.picRect.w, 50);
		EXPECT_EQ(s.picRect.h, 50);
		EXPECT_FALSE(s.picSizeFixed);
	}
	// The widget deleted the given list; the items are still ours.
	EXPECT_EQ(item[0].pic->w, 10);
}

TEST_F(Items, AddCountsSelectsTheFirstAndTakesItsPictureSize)
{
	auto s = strip(0);
	s->add(nullptr);
	EXPECT_EQ(s->size(), 0);
	s->add(&item[0]);
	EXPECT_EQ(s->size(), 1);
	EXPECT_EQ(s->selIndex, 0);
	EXPECT_EQ(s->getSelected(), &item[0]);
	EXPECT_EQ(s->picRect.w, 10);
	EXPECT_EQ(s->picRect.h, 8);
	EXPECT_TRUE(s->picSizeFixed);
	SDL_Surface* big = solid(30, 30, 1);
	Item other{big};
	s->add(&other);
	EXPECT_EQ(s->picRect.w, 10);
	EXPECT_EQ(s->getSelected(), &item[0]);
	EXPECT_EQ(s->find(1, false), &other);
	SDL_FreeSurface(big);
}

TEST_F(Items, AFixedPictureSizeIsKept)
{
	auto s = strip(0);
	s->setPicDimensions(-16, 12);
	EXPECT_EQ(s->picRect.w, 16);
	EXPECT_FALSE(s->picSizeFixed);
	s->fitDimensions(0);
	s->add(&item[0]);
	EXPECT_EQ(s->picRect.w, 16);
	EXPECT_EQ(s->picRect.h, 12);
}

TEST_F(Items, AnItemWithoutAPictureLeavesThePictureSizeOpen)
{
	auto s = strip(0);
	Item missing;
	s->add(&missing);
	EXPECT_EQ(s->size(), 1);
	EXPECT_EQ(s->getSelected(), &missing);
	EXPECT_FALSE(s->picSizeFixed);
	EXPECT_EQ(s->picRect.w, 50);
	s->add(&item[0]);
	EXPECT_TRUE(s->picSizeFixed);
	EXPECT_EQ(s->picRect.w, 10);
	EXPECT_EQ(s->picRect.h, 8);
}

TEST_F(Items, FindAndRemoveKeepTheSelectionInsideTheList)
{
	auto s = strip(1);
	EXPECT_EQ(s->find(-1, false), nullptr);
	EXPECT_EQ(s->find(1, false), nullptr);
	EXPECT_EQ(s->find(0, true), &item[0]);
	EXPECT_EQ(s->size(), 0);
	EXPECT_TRUE(s->items->empty());
	EXPECT_EQ(s->selIndex, -1);
	EXPECT_EQ(s->getSelected(), nullptr);

	s = strip(4);
	s->setSelection(3);
	EXPECT_EQ(s->remove(&item[3]), &item[3]);
	EXPECT_EQ(s->selIndex, 2);
	EXPECT_EQ(s->getSelected(), &item[2]);
	EXPECT_EQ(s->remove(&item[5]), nullptr);
	EXPECT_EQ(s->size(), 3);
	// Taking out an item before the selection keeps the index, which then
	// stands on the item after the selected one.
	s->setSelection(1);
	EXPECT_EQ(s->find(0, true), &item[0]);
	EXPECT_EQ(s->selIndex, 1);
	EXPECT_EQ(s->getSelected(), &item[2]);
	s->setSelection(2);
	EXPECT_EQ(s->selIndex, -1);
	EXPECT_EQ(s->getSelected(), nullptr);
}

TEST_F(Items, TheSelectKeyReturnsTheItemAndSelectsItsPredecessor)
{
	const struct {
		int selected, returned, after;
	} cases[] = {{1, 1, 0}, {0, 0, 0}, {2, 2, 1}};
	for (const auto& c : cases) {
		auto s = strip(3);
		s->setSelection(c.selected);
		EXPECT_EQ(s->eventKeyPress(SDLK_RETURN), &item[c.returned]) << c.selected;
		EXPECT_EQ(s->selIndex, c.after) << c.selected;
		EXPECT_EQ(s->getSelected(), &item[c.after]) << c.selected;
	}
	auto s = strip(3);
	s->setSelection(-1);
	EXPECT_EQ(s->eventKeyPress(SDLK_RETURN), nullptr);
	EXPECT_EQ(s->eventKeyPress(SDLK_a), nullptr);
	EXPECT_EQ(s->eventKeyPress(SDLK_DOWN), nullptr);
}

TEST_F(Items, WithNothingSelectedTheKeysScrollTheView)
{
	auto s = strip(5);
	s->setSelection(-1);
	std::vector<int> offsets;
	for (int i = 0; i < 4; ++i) {
		press(*s, SDLK_DOWN);
		offsets.push_back(s->scrollOffset);
	}
	for (int i = 0; i < 4; ++i) {
		press(*s, SDLK_UP);
		offsets.push_back(s->scrollOffset);
	}
	EXPECT_EQ(offsets, (std::vector<int>{1, 2, 2, 2, 1, 0, 0, 0}));
	EXPECT_EQ(s->selIndex, -1);
	// Fewer items than places: nothing to scroll.
	s = strip(2);
	s->setSelection(-1);
	press(*s, SDLK_DOWN);
	EXPECT_EQ(s->scrollOffset, 0);
}

TEST_F(Items, TheViewFollowsTheSelection)
{
	auto s = strip(5);
	std::vector<int> offsets;
	for (int i = 0; i < 5; ++i) {
		press(*s, SDLK_DOWN);
		offsets.push_back(s->scrollOffset);
	}
	EXPECT_EQ(offsets, (std::vector<int>{0, 0, 1, 2, 2}));
	EXPECT_EQ(s->selIndex, 4);
	EXPECT_EQ(s->getSelected(), &item[4]);
	press(*s, SDLK_UP, 3);
	EXPECT_EQ(s->selIndex, 1);
	EXPECT_EQ(s->scrollOffset, 1);
	press(*s, SDLK_UP, 5);
	EXPECT_EQ(s->selIndex, 0);
	EXPECT_EQ(s->scrollOffset, 0);
	EXPECT_EQ(s->getSelected(), &item[0]);
	// Rebound keys replace the defaults.
	s->setKeys(SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE);
	press(*s, SDLK_DOWN);
	EXPECT_EQ(s->selIndex, 0);
	press(*s, SDLK_RIGHT);
	EXPECT_EQ(s->selIndex, 1);
	EXPECT_EQ(s->eventKeyPress(SDLK_SPACE), &item[1]);
}

TEST_F(Items, SettersKeepTheirLimits)
{
	auto s = strip(0);
	s->setNumShowing(0);
	s->setNumShowing(-2);
	EXPECT_EQ(s->numShowing, 3);
	s->setNumShowing(4);
	EXPECT_EQ(s->numShowing, 4);
	s->setDirection(4);
	s->setDirection(-1);
	EXPECT_EQ(s->direction, 3);
	s->setDirection(0);
	EXPECT_EQ(s->direction, 0);
	s->setDimensions(5, 6, -10, -20);
	EXPECT_EQ(s->x, 5);
	EXPECT_EQ(s->y, 6);
	EXPECT_EQ(s->w, 0);
	EXPECT_EQ(s->h, 0);
	s->setDimensions(0, 0, 100, 30);
	s->setButtonDimensions(40, 40);
	EXPECT_EQ(s->buttonW, 40);
	EXPECT_EQ(s->buttonH, 26);
	s->setJoy(nullptr, false, true, 7);
	EXPECT_EQ(s->joyIndex, -1);
	EXPECT_FALSE(s->joyAxis);
	EXPECT_EQ(s->joyButton, 7);
}

TEST_F(Items, FitDimensionsSizesAroundButtonsAndPictures)
{
	const struct {
		int direction, w, h;
	} cases[] = {
		// m = 3 + 2; 2m + 5 + 2 * 20 + 3 * (10 + 5) by 8 + 2m.
		{3, 100, 18},
		{2, 100, 18},
		// 10 + 2m by 2m + 5 + 2 * 20 + 3 * (8 + 5).
		{1, 20, 94},
		{0, 20, 94},
	};
	for (const auto& c : cases) {
		auto s = strip(1);
		s->setDirection(c.direction);
		s->fitDimensions(3);
		EXPECT_EQ(s->w, c.w) << c.direction;
		EXPECT_EQ(s->h, c.h) << c.direction;
		EXPECT_TRUE(s->picSizeFixed);
	}
}

namespace {

// Drawing on a grey 300 x 300 surface, pictures 10 x 8, strip at (20, 30).
class StripDrawing : public Items {
protected:
	SDL_Surface* dest = nullptr;
	static constexpr Uint32 grey = 0x404040;
	void SetUp() override
	{
		Items::SetUp();
		dest = solid(300, 300, grey);
	}
	~StripDrawing() override { SDL_FreeSurface(dest); }
	Uint32 at(int x, int y) const { return testPixel(dest, x, y); }
	std::unique_ptr<Strip> drawn(int direction, int n, int selected, int offset = 0)
	{
		auto s = strip(n);
		s->dest = dest;
		s->setDimensions(20, 30, direction >= 2 ? 120 : 40, direction >= 2 ? 40 : 120);
		s->setDirection(direction);
		s->setSelection(selected);
		s->scrollOffset = offset;
		s->draw();
		return s;
	}
};

struct Slots {
	int direction;
	// Top-left corners of slots 0, 1 and 2.
	int x[3], y[3];
	// The tips of the two arrows.
	int tipX[2], tipY[2];
};

} // namespace

TEST_F(StripDrawing, SlotsFrameAndArrowsInEachDirection)
{
	// b 2, s 5, buttons 20 x 20, pictures 10 x 8; vx = 5 - 10, vy = 4 - 10.
	const Slots cases[] = {
		// x + bw + s + b + k * 15 at y + b.
		{3, {47, 62, 77}, {32, 32, 32}, {22, 138}, {26 + 10, 26 + 10}},
		// x + w - (bw + s) - b - pw - k * 15.
		{2, {103, 88, 73}, {32, 32, 32}, {22, 138}, {36, 36}},
		// y + bh + s + b + k * 13.
		{1, {22, 22, 22}, {57, 70, 83}, {17 + 10, 17 + 10}, {32, 148}},
		// y + h - (bh + s) - b - ph - k * 13.
		{0, {22, 22, 22}, {115, 102, 89}, {27, 27}, {32, 148}},
	};
	for (const Slots& c : cases) {
		SCOPED_TRACE(testing::Message() << "direction " << c.direction);
		drawn(c.direction, 4, 1);
		for (int k = 0; k < 3; ++k) {
			EXPECT_EQ(at(c.x[k], c.y[k]), colourOf(k)) << k;
			EXPECT_EQ(at(c.x[k] + 9, c.y[k] + 7), colourOf(k)) << k;
		}
		// Only three show; the fourth item is nowhere before its slot.
		// The selection frame: two outlines around slot 1, from 1 to 2 pixels out.
		const int x1 = c.x[1], y1 = c.y[1], x2 = x1 + 10, y2 = y1 + 8;
		for (int t : {1, 2}) {
			EXPECT_EQ(at(x1 - t, y1 - t), 0xAA2222u) << t;
			EXPECT_EQ(at(x2 + t, y2 + t), 0xAA2222u) << t;
			EXPECT_EQ(at(x1 - t, (y1 + y2) / 2), 0xAA2222u) << t;
		}
		EXPECT_NE(at(x1 - 3, y1 - 3), 0xAA2222u);
		// The arrows' tips are black lines; with alpha 0 nothing else shows.
		EXPECT_EQ(at(c.tipX[0], c.tipY[0]), 0u);
		EXPECT_EQ(at(c.tipX[1], c.tipY[1]), 0u);
		EXPECT_EQ(at(20, 30), grey);
		SDL_FillRect(dest, nullptr, grey);
	}
}

TEST_F(StripDrawing, ScrolledItemsFillTheSlotsFromTheOffset)
{
	drawn(3, 6, 4, 2);
	EXPECT_EQ(at(47, 32), colourOf(2));
	EXPECT_EQ(at(62, 32), colourOf(3));
	EXPECT_EQ(at(77, 32), colourOf(4));
	// Item 4 stands in slot 2.
	EXPECT_EQ(at(76, 31), 0xAA2222u);
	EXPECT_NE(at(61, 31), 0xAA2222u);
}

TEST_F(StripDrawing, NoFrameForASelectionOutOfView)
{
	drawn(3, 6, 5, 0);
	EXPECT_NE(at(46, 31), 0xAA2222u);
	EXPECT_NE(at(61, 31), 0xAA2222u);
	EXPECT_NE(at(76, 31), 0xAA2222u);
	SDL_FillRect(dest, nullptr, grey);
	drawn(3, 3, -1, 0);
	EXPECT_NE(at(46, 31), 0xAA2222u);
}

TEST_F(StripDrawing, OnlyThePictureSizeOfEachPictureIsDrawn)
{
	SDL_Surface* big = solid(30, 30, 0x00ff00);
	Item wide{big};
	auto s = strip(1);
	s->dest = dest;
	s->setDimensions(20, 30, 120, 40);
	s->add(&wide);
	s->draw();
	EXPECT_EQ(at(62, 32), 0x00ff00u);
	EXPECT_EQ(at(71, 39), 0x00ff00u);
	EXPECT_EQ(at(72, 32), grey);
	EXPECT_EQ(at(62, 40), grey);
	SDL_FreeSurface(big);
}

TEST_F(StripDrawing, AnItemWithoutAPictureIsAnEmptySlot)
{
	Item missing;
	auto s = strip(0);
	s->dest = dest;
	s->setDimensions(20, 30, 120, 40);
	s->setDirection(3);
	s->add(&item[0]);
	s->add(&missing);
	s->add(&item[2]);
	s->setSelection(1);
	s->draw();
	EXPECT_EQ(at(47, 32), colourOf(0));
	EXPECT_EQ(at(62, 32), grey);
	EXPECT_EQ(at(61, 31), 0xAA2222u);
	EXPECT_EQ(at(77, 32), colourOf(2));
}

TEST_F(StripDrawing, BackgroundAndFrameInTheWidgetsColourAndAlpha)
{
	auto s = strip(0);
	s->dest = dest;
	s->setDimensions(20, 30, 120, 40);
	s->setColor(0x336699);
	s->setAlpha(255);
	s->draw();
	EXPECT_EQ(at(20, 30), 0x336699u);
	EXPECT_EQ(at(140, 70), 0x336699u);
	EXPECT_EQ(at(80, 50), 0x336699u);
	EXPECT_EQ(at(141, 70), grey);
	// The buttons' outlines are black at this alpha; with no item the
	// pictures are 50 high, so the buttons start at 30 + 25 - 10 + 2.
	EXPECT_EQ(at(22, 47), 0u);
	EXPECT_EQ(at(138, 67), 0u);
	EXPECT_EQ(at(23, 48), 0x336699u);
}
