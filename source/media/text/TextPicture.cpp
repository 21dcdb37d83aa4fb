/*
 * Caches a line of text as a picture, so it can be blitted each frame instead of being drawn glyph
 * by glyph. set renders only when the font or text differs. It makes a surface in the glyph
 * sheet's format, has the font draw into it, and passes the sheet's key and alpha settings on to
 * it. Where a video surface exists, set then converts the picture to the display format. draw
 * blits only the area the glyphs covered.
 */
#include "media/text/TextPicture.h"

#include <utility>

#include "media/text/Typerra.h"

namespace {

// The glyph sheet's blending settings, switched off while its glyphs are
// copied and handed on to the picture afterwards.
struct SheetBlend {
	explicit SheetBlend(SDL_Surface* s)
		: sheet(s), alphaFlag(s->flags & SDL_SRCALPHA),
		  rleFlag((s->flags & (SDL_RLEACCEL | SDL_RLEACCELOK)) ? SDL_RLEACCEL : 0), alpha(s->format->alpha)
	{
		// With the alpha flag off, glyph pixels are copied into the picture with their alpha
		// rather than blended onto it.
		SDL_SetAlpha(sheet, 0, alpha);
	}
	// Runs however the block is left, so the sheet always gets its alpha and run-length flags
	// back.
	~SheetBlend() { SDL_SetAlpha(sheet, alphaFlag | rleFlag, alpha); }
	void copyTo(SDL_Surface* picture) const
	{
		if (sheet->flags & SDL_SRCCOLORKEY)
			SDL_SetColorKey(picture, SDL_SRCCOLORKEY, sheet->format->colorkey);
		SDL_SetAlpha(picture, alphaFlag, alpha);
	}

	SDL_Surface* sheet;
	Uint32 alphaFlag;
	// SDL_SetAlpha also drops a sheet's run-length coding; it comes back.
	Uint32 rleFlag;
	Uint8 alpha;
};

} // namespace

TextPicture::~TextPicture()
{
	clear();
}

TextPicture::TextPicture(TextPicture&& other) noexcept
	: font(other.font), current(std::move(other.current)), picture(other.picture), covered(other.covered),
	  textW(other.textW)
{
	// The moved-from object gives up its surface, so its destructor frees nothing.
	other.picture = nullptr;
	other.font = nullptr;
}

void TextPicture::clear()
{
	SDL_FreeSurface(picture);
	picture = nullptr;
	font = nullptr;
	current.clear();
	covered = {0, 0, 0, 0};
	textW = 0;
}

bool TextPicture::set(Typerra& f, const std::string& text)
{
	// Same font and same text: the picture is kept and nothing is drawn.
	if (holds(f, text))
		return false;
	clear();
	font = &f;
	current = text;
	SDL_Surface* sheet = f.getSurface();
	if (!sheet || text.empty())
		return true;
	textW = f.textWidth(text.c_str());
	// E.g. a text 50 wide in a font whose widest glyph is 12 gives a picture 50 + 24 + 2 = 76
	// wide.
	const int w = textW + 2 * f.getMaxWidth() + 2, h = f.textHeight(text.c_str()) + 2;
	const SDL_PixelFormat* pf = sheet->format;
	picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, pf->BitsPerPixel, pf->Rmask, pf->Gmask, pf->Bmask, pf->Amask);
	if (!picture)
		return true;
	// Unwritten pixels take the sheet's colour key, if it has one, so they turn transparent once
	// copyTo sets the key.
	SDL_FillRect(picture, nullptr, (sheet->flags & SDL_SRCCOLORKEY) ? pf->colorkey : 0);
	{
		SheetBlend blend(sheet);
		SDL_Surface* oldDest = f.getDest();
		// The font's destination is borrowed and put back, so other users of the font draw where
		// they did before.
		f.setDest(picture);
		covered = f.drawToSurface(0, 0, text.c_str());
		f.setDest(oldDest);
		blend.copyTo(picture);
	}
	// In the screen's own layout the blit takes SDL's quick paths.
	if (SDL_GetVideoSurface()) {
		SDL_Surface* fast = pf->Amask ? SDL_DisplayFormatAlpha(picture) : SDL_DisplayFormat(picture);
		if (fast) {
			SDL_FreeSurface(picture);
			picture = fast;
			// Run-length coded: the clear pixels cost nothing to blit.
			if (picture->format->Amask)
				SDL_SetAlpha(picture, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
		}
	}
	return true;
}

void TextPicture::draw(SDL_Surface* dest, int x, int y) const
{
	// An empty text, a missing sheet or a failed allocation leaves nothing to blit.
	if (!picture || !dest || !covered.w || !covered.h)
		return;
	SDL_Rect src = covered;
	// covered is measured from the pen's start, so adding (x, y) puts the glyphs where the font
	// itself would draw them.
	SDL_Rect at = {Sint16(x + covered.x), Sint16(y + covered.y), 0, 0};
	SDL_BlitSurface(picture, &src, dest, &at);
}
