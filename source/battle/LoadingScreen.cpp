#include "battle/LoadingScreen.h"

#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Half the bar's length and height; the frame is 2 px wider all round.
const int barHalfW = 200;
const int barHalfH = 20;
const int frame = 2;
// The message is centred this far below the bar.
const int messageDrop = 200;

// Switches the colour-mapping format to a surface's own for the life of the
// object and then back to a copy of the format it replaced.
class FormatSwitch {
public:
	explicit FormatSwitch(SDL_Surface* s)
	{
		SDL_PixelFormat* old = RGB_getFormat();
		if (old)
			saved = *old;
		hadOld = old != nullptr;
		RGB_setSurface(s);
	}
	~FormatSwitch() { RGB_setFormat(hadOld ? &saved : nullptr); }
	FormatSwitch(const FormatSwitch&) = delete;
	FormatSwitch& operator=(const FormatSwitch&) = delete;

private:
	SDL_PixelFormat saved;
	bool hadOld;
};

} // namespace

void LoadingScreen::setProgress(float p)
{
	progress = p < 0 ? 0 : p > 100 ? 100 : p;
}

void LoadingScreen::setMessage(const char* format, ...)
{
	if (!format) {
		message[0] = '\0';
		return;
	}
	va_list args;
	va_start(args, format);
	std::vsnprintf(message, sizeof(message), format, args);
	va_end(args);
}

int LoadingScreen::barRight(int w) const
{
	return w / 2 + (int)(progress * (2 * barHalfW) / 100) - barHalfW;
}

void LoadingScreen::draw()
{
	if (!target || style != 1)
		return;
	int cx = target->w / 2;
	int cy = target->h / 2;
	SDL_FillRect(target, nullptr, bgColor);
	{
		FormatSwitch format(target);
		QLO_RectFilled(target, (Sint16)(cx - barHalfW - frame), (Sint16)(cy - barHalfH - frame),
			(Sint16)(cx + barHalfW + frame), (Sint16)(cy + barHalfH + frame), SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
		QLO_RectFilled(target, (Sint16)(cx - barHalfW), (Sint16)(cy - barHalfH), (Sint16)barRight(target->w),
			(Sint16)(cy + barHalfH), SDL_MapRGB(RGB_getFormat(), 255, 0, 0));
	}
	if (font)
		font->drawCenter(cx, cy + messageDrop, "%s", message);
	SDL_Flip(target);
}
