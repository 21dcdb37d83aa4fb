#ifndef BRANTORA_BATTLE_LOADINGSCREEN_H
#define BRANTORA_BATTLE_LOADINGSCREEN_H

#include <SDL.h>

#include "media/text/Typerra.h"

// The progress display shown while a battle map loads: a red bar in a black
// frame and a short message below it, painted and flipped only on draw().
class LoadingScreen {
public:
	enum { MessageSize = 512 };

	LoadingScreen() {}

	void setScreen(SDL_Surface* s) { target = s; }
	void setFont(Typerra* f) { font = f; }
	void setStyle(int s) { style = s; }
	void setBGColor(Uint32 c) { bgColor = c; }
	// Percent, kept within 0..100.
	void setProgress(float p);
	// Formats the message printf-style; text beyond 511 characters is cut.
	void setMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
	// With a surface set and style 1: fills the background, draws the bar and
	// (with a font) the message, and flips the surface.
	void draw();

	float getProgress() const { return progress; }
	const char* getMessage() const { return message; }
	// Screen x of the bar's right end at the current progress, for a
	// surface of width w.
	int barRight(int w) const;

private:
	char message[MessageSize] = "";
	float progress = 0;
	int style = 1;
	SDL_Surface* target = nullptr;
	Typerra* font = nullptr;
	Uint32 bgColor = 0;
};

#endif
