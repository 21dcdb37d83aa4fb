/*
 * Implements the widget rectangle's bookkeeping and the check box. hold records whether the
 * pointer is inside. release toggles the bound bool only when the press was held inside and the
 * release also lands inside. draw paints the fill, the border and an X.
 */
#include "frontend/Widgets.h"

#include "media/draw/Quillo.h"

void WUI_Object::setRect(short x, short y, unsigned short w, unsigned short h)
{
	rect = {x, y, w, h};
	left = x;
	top = y;
	right = Sint16(x + w);
	bottom = Sint16(y + h);
	// The halves round down: x 10 with w 21 gives centreX 20.
	centreX = Sint16(x + w / 2);
	centreY = Sint16(y + h / 2);
}

bool WUI_Object::contains(int x, int y) const
{
	return x >= rect.x && x <= rect.x + rect.w && y >= rect.y && y <= rect.y + rect.h;
}

void WUI_CheckBox::hold(int x, int y)
{
	pressed = contains(x, y);
}

void WUI_CheckBox::release(int x, int y)
{
	if (pressed && contains(x, y) && var)
		*var = !*var;
	pressed = false;
}

void WUI_CheckBox::draw()
{
	if (!dest)
		return;
	const Sint16 x1 = rect.x, y1 = rect.y;
	const Sint16 x2 = Sint16(rect.x + rect.w), y2 = Sint16(rect.y + rect.h);
	if (fill)
		QLO_RectFilled(dest, x1, y1, x2, y2, fillColour);
	if (border)
		QLO_Rect(dest, x1, y1, x2, y2, borderColour);
	if (var && *var == checkedValue) {
		QLO_Line(dest, Sint16(x1 + 2), Sint16(y1 + 2), Sint16(x2 - 2), Sint16(y2 - 2), borderColour);
		QLO_Line(dest, Sint16(x2 - 2), Sint16(y1 + 2), Sint16(x1 + 2), Sint16(y2 - 2), borderColour);
	}
}
