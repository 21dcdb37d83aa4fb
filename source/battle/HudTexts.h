#ifndef BRANTORA_BATTLE_HUDTEXTS_H
#define BRANTORA_BATTLE_HUDTEXTS_H

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "media/text/TextPicture.h"

class Typerra;

// The battle HUD's texts kept rendered: each place that shows a text (an
// owner and a slot number of the owner's) keeps its own picture, rendered
// once its text has been shown twice running and again only when the text
// changes; a text shown once is drawn through its font. With caching off
// every text is drawn through its font as it comes.
class HudTexts {
public:
	enum Align { Left = 0, Right = 1, Centre = 2 };

	// Draws the unformatted text with the font as Typerra's draw, drawRight
	// or drawCenter would, at (x, y) on the screen.
	void draw(const void* owner, int slot, Typerra& font, int x, int y, Align align, const std::string& text);
	// Drops the pictures of one owner.
	void forget(const void* owner);
	void clear();
	size_t size() const { return pictures.size(); }

	bool caching = true;

private:
	// A place's picture and the text it showed last.
	struct Kept {
		TextPicture picture;
		const Typerra* seenFont = nullptr;
		std::string seen;
	};
	std::map<std::pair<const void*, int>, Kept> pictures;
};

// The texts of the HUD, the target boxes and the messages.
HudTexts& hudTexts();

#endif
