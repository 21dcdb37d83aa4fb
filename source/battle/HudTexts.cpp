#include "battle/HudTexts.h"

#include "media/core/Video.h"
#include "media/text/Typerra.h"

void HudTexts::draw(const void* owner, int slot, Typerra& font, int x, int y, Align align, const std::string& text)
{
	const bool oneLine = text.find('\n') == std::string::npos;
	if (!caching || (!oneLine && align != Left)) {
		if (align == Left)
			font.draw(x, y, "%s", text.c_str());
		else if (align == Right)
			font.drawRight(x, y, "%s", text.c_str());
		else
			font.drawCenter(x, y, "%s", text.c_str());
		return;
	}
	TextPicture& picture = pictures[{owner, slot}];
	picture.set(font, text);
	picture.draw(screen, x - (align == Left ? 0 : picture.width() / int(align)), y);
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
