/*
 * Draws menu decorations straight onto an SDL surface through the Quillo drawing calls.
 * drawLaserButtonRect fills an Outline with the rectangle's edges and inner corners, then walks
 * its eight pieces clockwise, drawing each finished piece whole and the piece that progress lies
 * inside only in part before stopping. squareFuzzer and squareBlocker share eachCell, which hands
 * every whole cell of a grid to squareFuzz or squareBlock; each of those reads the surface's own
 * pixels before painting over them.
 */
#include "media/draw/GuiEffects.h"

#include "media/draw/Quillo.h"

namespace {

// The rounded outline of a rectangle, drawn piece by piece. Lines run
// between the inner corners; arcs are quarter turns around them.
struct Outline {
	SDL_Surface* s;
	Sint16 left, right, top, bottom; // the rectangle's edges
	Sint16 l, r, t, b; // the inner corners
	Sint16 radius;
	Uint32 colour;
	Uint8 alpha;

	void lineH(Sint16 y, int x1, int x2) const { QLO_LineHBlend(s, Sint16(x1), y, Sint16(x2), colour, alpha); }
	void lineV(Sint16 x, int y1, int y2) const { QLO_LineVBlend(s, x, Sint16(y1), Sint16(y2), colour, alpha); }
	void arc(Sint16 x, Sint16 y, int from, int turned) const
	{
		QLO_ArcBlend(s, x, y, radius, float(from), float(from + turned), colour, alpha);
	}

	// Piece k with `amount` of it drawn: pixels for lines, degrees for arcs.
	void piece(int k, int amount) const
	{
		// Pieces 4 and 6 count back from their far end so the outline keeps running clockwise: the
		// bottom edge right to left, the left edge bottom to top.
		switch (k) {
		case 0: lineH(top, l, l + amount); break;
		case 1: arc(r, t, 270, amount); break;
		case 2: lineV(right, t, t + amount); break;
		case 3: arc(r, b, 0, amount); break;
		case 4: lineH(bottom, r - amount, r); break;
		case 5: arc(l, b, 90, amount); break;
		case 6: lineV(left, b - amount, b); break;
		default: arc(l, t, 180, amount); break;
		}
	}
};

// Where each of the eight pieces starts in the progress; even pieces are
// edges, odd ones corners.
const float pieceStarts[9] = {0, 0.2f, 0.25f, 0.45f, 0.5f, 0.7f, 0.75f, 0.95f, 1};

template <class Cell>
void eachCell(SDL_Surface* s, const SDL_Rect& rect, int cellW, int cellH, Cell cell)
{
	if (!s || cellW <= 0 || cellH <= 0)
		return;
	// Whole cells only: a 50-wide rect with 16-wide cells gives 3 columns, leaving 2 pixels
	// untouched.
	int columns = int(rect.w / float(cellW)), rows = int(rect.h / float(cellH));
	for (int i = 0; i < columns; ++i)
		for (int j = 0; j < rows; ++j) {
			int x = rect.x + cellW * i, y = rect.y + cellH * j;
			cell(s, x, y, x + cellW - 1, y + cellH - 1);
		}
}

} // namespace

void drawLaserButtonRect(SDL_Surface* s, SDL_Rect rect, int radius, float progress, Uint32 colour, Uint8 alpha)
{
	if (!s)
		return;
	if (radius % 2 == 0)
		++radius;
	Outline o;
	o.s = s;
	o.left = rect.x;
	o.right = Sint16(rect.x + rect.w);
	o.top = rect.y;
	o.bottom = Sint16(rect.y + rect.h);
	o.l = Sint16(o.left + radius);
	o.r = Sint16(o.right - radius);
	o.t = Sint16(o.top + radius);
	o.b = Sint16(o.bottom - radius);
	o.radius = Sint16(radius);
	o.colour = colour;
	o.alpha = alpha;
	for (int k = 0; k < 8; ++k) {
		bool edge = k % 2 == 0;
		// Edges 0 and 4 span r - l, edges 2 and 6 span b - t, and each corner is a 90-degree arc.
		int whole = edge ? ((k / 2) % 2 == 0 ? o.r - o.l : o.b - o.t) : 90;
		float start = pieceStarts[k];
		if (progress >= pieceStarts[k + 1])
			o.piece(k, whole);
		else if (progress >= start) {
			// Each edge takes 0.2 of progress and each corner 0.05, hence the scales 5 and 1800
			// degrees per unit: progress 0.225 is 0.025 into corner 1 and draws 45 degrees.
			o.piece(k, edge ? int(whole * ((progress - start) * 5)) : int((progress - start) * 1800));
			return;
		}
	}
}

void squareFuzz(SDL_Surface* s, int x1, int y1, int x2, int y2)
{
	if (!s)
		return;
	const QLO_Point corners[4] = {
		{float(x1), float(y1)}, {float(x2), float(y1)}, {float(x2), float(y2)}, {float(x1), float(y2)}};
	// The four corner colours are read before the fade paints over them.
	const Uint32 colours[4] = {QLO_GetPixel(s, Sint16(x1), Sint16(y1)), QLO_GetPixel(s, Sint16(x2), Sint16(y1)),
		QLO_GetPixel(s, Sint16(x2), Sint16(y2)), QLO_GetPixel(s, Sint16(x1), Sint16(y2))};
	QLO_PolygonFade(s, 4, corners, colours);
}

void squareBlock(SDL_Surface* s, int x1, int y1, int x2, int y2)
{
	if (!s)
		return;
	// The centre is the rounded-down midpoint: a cell from 0 to 7 takes pixel 3.
	QLO_RectFilled(s, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2),
		QLO_GetPixel(s, Sint16((x1 + x2) / 2), Sint16((y1 + y2) / 2)));
}

void squareFuzzer(SDL_Surface* s, SDL_Rect rect, int cellW, int cellH)
{
	eachCell(s, rect, cellW, cellH, squareFuzz);
}

void squareBlocker(SDL_Surface* s, SDL_Rect rect, int cellW, int cellH)
{
	eachCell(s, rect, cellW, cellH, squareBlock);
}
