#ifndef BRANTORA_MEDIA_SCROLLINGLIST_H
#define BRANTORA_MEDIA_SCROLLINGLIST_H

#include "media/draw/Quillo.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <list>

// A strip of item pictures, a few showing at a time between two scroll
// buttons, with a selection frame and key navigation. It holds a list of item
// pointers; the list is the widget's, the items stay their owner's. Items
// offer their picture as `pic`; an item without one shows as an empty slot.
// Every human player's garage of spare components is one of these.
template <class T>
class KZ_ScrollingList {
public:
	SDL_Surface* dest;
	std::list<T*>* items;
	// Items put in by add and not yet taken out.
	int count = 0;
	int x, y, w, h;
	int scrollOffset = 0;
	int selIndex = -1;
	T* selected = nullptr;
	Uint32 selectColor = 0xAA2222;
	int selectThickness = 2;
	int numShowing = 3;
	Uint32 color = 0x555555;
	Uint8 alpha = 0;
	int spacing = 5;
	int border = 2;
	int buttonW = 20;
	int buttonH = 20;
	// 0 bottom to top, 1 top to bottom, 2 right to left, 3 left to right.
	int direction;
	SDLKey nextKey = SDLK_DOWN;
	SDLKey prevKey = SDLK_UP;
	SDLKey selectKey = SDLK_RETURN;
	// Joystick settings kept for the widget's user; its own key handling
	// does not read them.
	int joyIndex = -1;
	bool joyAxis = true;
	bool joyHat = true;
	int joyButton = -1;
	// Where pictures go; w and h are the picture size.
	SDL_Rect picRect = {0, 0, 50, 50};
	bool picSizeFixed = false;

	// A null item list makes the widget its own empty one. Items already in a
	// given list are not counted.
	KZ_ScrollingList(SDL_Surface* dest, int x, int y, int w, int h, std::list<T*>* items)
		: dest(dest), items(items ? items : new std::list<T*>), x(x), y(y), w(std::abs(w)), h(std::abs(h)),
		  direction(this->h < this->w ? 3 : 1)
	{}
	// Deletes the item list, not the items.
	~KZ_ScrollingList() { delete items; }
	KZ_ScrollingList(const KZ_ScrollingList&) = delete;
	KZ_ScrollingList& operator=(const KZ_ScrollingList&) = delete;

	int size() const { return count; }

	// The item at the index, null when out of range; with remove it is also
	// taken out and the selection kept inside the list.
	T* find(int index, bool remove)
	{
		if (index < 0 || index >= count || index >= int(items->size()))
			return nullptr;
		auto at = std::next(items->begin(), index);
		T* item = *at;
		if (remove)
			takeOut(at);
		return item;
	}

	// The item, or with null the one at the selected index (null for none).
	void updateSelObj(T* item) { selected = item ? item : find(selIndex, false); }

	void setDimensions(int newX, int newY, int newW, int newH)
	{
		x = newX;
		y = newY;
		w = newW < 0 ? 0 : newW;
		h = newH < 0 ? 0 : newH;
	}
	void setKeys(SDLKey prev, SDLKey next, SDLKey select)
	{
		prevKey = prev;
		nextKey = next;
		selectKey = select;
	}
	void setPicDimensions(int picW, int picH)
	{
		picRect.w = Uint16(std::abs(picW));
		picRect.h = Uint16(std::abs(picH));
	}
	void setNumShowing(int n)
	{
		if (n > 0)
			numShowing = n;
	}
	void setDirection(int d)
	{
		if (d >= 0 && d <= 3)
			direction = d;
	}
	void setButtonDimensions(int bw, int bh)
	{
		buttonW = std::min(bw, w - 2 * border);
		buttonH = std::min(bh, h - 2 * border);
	}
	// Sizes the widget around its buttons and pictures and fixes the picture size.
	void fitDimensions(int margin)
	{
		const int m = margin + border;
		if (horizontal()) {
			w = 2 * m + spacing + 2 * buttonW + numShowing * (picRect.w + spacing);
			h = picRect.h + 2 * m;
		} else {
			w = picRect.w + 2 * m;
			h = 2 * m + spacing + 2 * buttonH + numShowing * (picRect.h + spacing);
		}
		picSizeFixed = true;
	}
	void setColor(Uint32 c) { color = c; }
	void setSelectColor(Uint32 c) { selectColor = c; }
	void setAlpha(Uint8 a) { alpha = a; }
	void setSelection(int i)
	{
		selIndex = i >= 0 && i < count ? i : -1;
		updateSelObj(nullptr);
	}
	void setJoy(SDL_Joystick* joystick, bool axis, bool hat, int button)
	{
		joyIndex = joystick ? SDL_JoystickIndex(joystick) : -1;
		joyAxis = axis;
		joyHat = hat;
		joyButton = button;
	}

	// Moves the selection (or, with none, the view) with the previous and
	// next keys; the select key returns the selected item and moves the
	// selection to its predecessor. Null for every other case.
	T* eventKeyPress(SDLKey key)
	{
		if (key == prevKey) {
			if (selIndex < 0) {
				if (scrollOffset > 0)
					--scrollOffset;
			} else if (selIndex > 0) {
				--selIndex;
				keepSelectionInView();
			}
		} else if (key == nextKey) {
			if (selIndex < 0) {
				if (scrollOffset < count - numShowing)
					++scrollOffset;
			} else if (selIndex < count - 1) {
				++selIndex;
				keepSelectionInView();
			}
		} else if (key == selectKey) {
			T* chosen = find(selIndex, false);
			if (selIndex > 0)
				setSelection(selIndex - 1);
			return chosen;
		}
		return nullptr;
	}

	// Takes the first entry of the item out; the item, or null when absent.
	T* remove(T* item)
	{
		for (auto at = items->begin(); at != items->end(); ++at)
			if (*at == item) {
				takeOut(at);
				return item;
			}
		return nullptr;
	}

	// Appends the item (null is ignored). Until the picture size is fixed,
	// the first item with a picture sets it for all; the first item is
	// selected.
	void add(T* item)
	{
		if (!item)
			return;
		items->push_back(item);
		if (!picSizeFixed && item->pic) {
			picRect.w = Uint16(item->pic->w);
			picRect.h = Uint16(item->pic->h);
			picSizeFixed = true;
		}
		if (++count == 1)
			setSelection(0);
	}

	T* getSelected() const { return selected; }

	void draw()
	{
		if (!dest)
			return;
		drawBackground();
		drawButtons();
		drawItems();
		drawSelection();
	}

private:
	bool horizontal() const { return direction == 2 || direction == 3; }

	void takeOut(typename std::list<T*>::iterator at)
	{
		items->erase(at);
		--count;
		if (selIndex >= count)
			selIndex = count - 1;
		updateSelObj(nullptr);
	}

	void keepSelectionInView()
	{
		if (selIndex < scrollOffset)
			scrollOffset = selIndex;
		else if (selIndex >= scrollOffset + numShowing)
			scrollOffset = numShowing < count ? selIndex - numShowing + 1 : 0;
		updateSelObj(nullptr);
	}

	// The top-left corner of the picture in slot k.
	void slotCorner(int k, int& px, int& py) const
	{
		const int b = border, s = spacing, pw = picRect.w, ph = picRect.h;
		switch (direction) {
		case 3: px = x + buttonW + s + b + k * (pw + s), py = y + b; break;
		case 2: px = x + w - (buttonW + s) - b - pw - k * (pw + s), py = y + b; break;
		case 1: px = x + b, py = y + buttonH + s + b + k * (ph + s); break;
		default: px = x + b, py = y + h - (buttonH + s) - b - ph - k * (ph + s); break;
		}
	}

	// At alpha 0 the blended parts leave every pixel as it was: they are
	// skipped.
	void drawBackground()
	{
		if (alpha == 0)
			return;
		QLO_RectFilledBlend(dest, Sint16(x), Sint16(y), Sint16(x + w), Sint16(y + h), color, alpha);
		QLO_LineHBlend(dest, Sint16(x), Sint16(y), Sint16(x + w), color, alpha);
		QLO_LineHBlend(dest, Sint16(x), Sint16(y + h), Sint16(x + w), color, alpha);
		QLO_LineVBlend(dest, Sint16(x), Sint16(y), Sint16(y + h), color, alpha);
		QLO_LineVBlend(dest, Sint16(x + w), Sint16(y), Sint16(y + h), color, alpha);
	}

	// A button from (x1, y1) to (x2, y2) with an arrow from corner a through
	// the tip to corner c.
	void drawButton(int x1, int y1, int x2, int y2, int ax, int ay, int tipX, int tipY, int cx, int cy)
	{
		if (alpha > 0)
			QLO_RectBlend(dest, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2), 0, alpha);
		QLO_Line(dest, Sint16(ax), Sint16(ay), Sint16(tipX), Sint16(tipY), 0);
		QLO_Line(dest, Sint16(tipX), Sint16(tipY), Sint16(cx), Sint16(cy), 0);
	}

	void drawButtons()
	{
		const int b = border, bw = buttonW, bh = buttonH;
		if (horizontal()) {
			const int y1 = y + picRect.h / 2 - bh / 2 + b, y2 = y1 + bh;
			const int lx = x + b, rx = x + w - b - bw;
			drawButton(lx, y1, lx + bw, y2, lx + bw, y1, lx, y1 + bh / 2, lx + bw, y2);
			drawButton(rx, y1, rx + bw, y2, rx, y1, rx + bw, y1 + bh / 2, rx, y2);
		} else {
			const int x1 = x + picRect.w / 2 - bw / 2 + b, x2 = x1 + bw;
			const int ty = y + b, by = y + h - b - bh;
			drawButton(x1, ty, x2, ty + bh, x1, ty + bh, x1 + bw / 2, ty, x2, ty + bh);
			drawButton(x1, by, x2, by + bh, x1, by, x1 + bw / 2, by + bh, x2, by);
		}
	}

	void drawItems()
	{
		int j = 0, k = 0;
		for (auto at = items->begin(); at != items->end() && k < numShowing; ++at, ++j) {
			if (j < scrollOffset || j >= count)
				continue;
			int px, py;
			slotCorner(k++, px, py);
			SDL_Surface* pic = (*at)->pic;
			if (!pic)
				continue;
			SDL_Rect part = {0, 0, picRect.w, picRect.h};
			SDL_Rect to = {Sint16(px), Sint16(py), 0, 0};
			SDL_BlitSurface(pic, &part, dest, &to);
		}
	}

	void drawSelection()
	{
		if (selIndex < scrollOffset || selIndex >= scrollOffset + numShowing)
			return;
		int x1, y1;
		slotCorner(selIndex - scrollOffset, x1, y1);
		const int x2 = x1 + picRect.w, y2 = y1 + picRect.h;
		for (int t = 1; t <= selectThickness; ++t)
			QLO_Rect(dest, Sint16(x1 - t), Sint16(y1 - t), Sint16(x2 + t), Sint16(y2 + t), selectColor);
	}
};

#endif
