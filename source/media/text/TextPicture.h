#ifndef BRANTORA_MEDIA_TEXTPICTURE_H
#define BRANTORA_MEDIA_TEXTPICTURE_H

#include <SDL.h>

#include <string>

class Typerra;

// A line of text kept rendered: the font's glyphs are copied once into a
// picture of the glyph sheet's own format, so that blitting the picture puts
// on a surface what the font would draw there, and the text is rendered
// again only when it changes.
class TextPicture {
public:
	TextPicture() {}
	~TextPicture();
	TextPicture(const TextPicture&) = delete;
	TextPicture& operator=(const TextPicture&) = delete;
	TextPicture(TextPicture&& other) noexcept;

	// Renders the unformatted text in the font unless it is what the picture
	// already holds; true when it rendered.
	bool set(Typerra& font, const std::string& text);
	// Whether the picture holds the unformatted text in the font.
	bool holds(const Typerra& f, const std::string& text) const { return font == &f && current == text; }
	// Blits the text as the font draws it with its pen starting at (x, y).
	void draw(SDL_Surface* dest, int x, int y) const;
	// Width of the text as the font measures it.
	int width() const { return textW; }
	const std::string& text() const { return current; }
	void clear();

private:
	const Typerra* font = nullptr;
	std::string current;
	SDL_Surface* picture = nullptr;
	// What the glyphs covered, in the picture; its origin is the pen's start.
	SDL_Rect covered = {0, 0, 0, 0};
	int textW = 0;
};

#endif
