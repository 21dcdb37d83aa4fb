#include "battle/HudTexts.h"

#include "media/core/Video.h"
#include "media/text/Typerra.h"

namespace {

void drawThroughFont(Typerra& font, int x, int y, HudTexts::Align align, const std::string& text)
{
	if (align == HudTexts::Left)
		font.draw(x, y, "%s", text.c_str());
	else if (align == HudTexts::Right)
		font.drawRight(x, y, "%s", text.c_str());
	else
		font.drawCenter(x, y, "%s", text.c_str());
}

} // namespace

void HudTexts::draw(const void* owner, int slot, Typerra& font, int x, int y, Align align, const std::string& text)
{
	const bool oneLine = text.find('\n') == std::string::npos;
	if (!caching || (!oneLine && align != Left)) {
		drawThroughFont(font, x, y, align, text);
		return;
	}
	Kept& kept = pictures[{owner, slot}];
	if (!kept.picture.holds(font, text)) {
		// A text seen for the first time goes through the font: rendering
		// and converting it would cost more than the glyphs, and many (a
		// speed, a distance) change again in the next frame. Shown twice
		// running, it is worth a picture.
		if (kept.seenFont != &font || kept.seen != text) {
			kept.picture.clear();
			kept.seenFont = &font;
			kept.seen = text;
			drawThroughFont(font, x, y, align, text);
			return;
		}
		kept.picture.set(font, text);
	}
	kept.picture.draw(screen, x - (align == Left ? 0 : kept.picture.width() / int(align)), y);
}

void HudTexts::forget(const void* owner)
{
	auto it = pictures.lower_bound({owner, -2147483647 - 1});
	while (it != pictures.end() && it->first.first == owner)
		it = pictures.erase(it);
}

void HudTexts::clear()
{
	pictures.clear();
}

HudTexts& hudTexts()
{
	static HudTexts texts;
	return texts;
}
