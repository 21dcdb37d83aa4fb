/*
 * Draws one laid-out text through the font call that matches its alignment: from the left, centred
 * or to the right.
 */
#include "frontend/ScreenText.h"

#include "media/text/Typerra.h"

void drawScreenText(const ScreenText& t)
{
	switch (t.align) {
	// The text goes in as the argument of "%s", so a percent sign in it is printed as itself.
	case ScreenText::FromLeft: t.font->draw(t.x, t.y, "%s", t.text.c_str()); break;
	case ScreenText::Centred: t.font->drawCenter(t.x, t.y, "%s", t.text.c_str()); break;
	case ScreenText::ToRight: t.font->drawRight(t.x, t.y, "%s", t.text.c_str()); break;
	}
}
