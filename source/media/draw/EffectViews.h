#ifndef BRANTORA_MEDIA_EFFECTVIEWS_H
#define BRANTORA_MEDIA_EFFECTVIEWS_H

#include <SDL.h>

// What the visual effects see of the battle they are drawn in: its detail
// level, the size of its wrapping world, and each human player's view
// rectangle on the screen with its camera (the world position shown at the
// view's top-left corner). The effects do not know the battle state; it
// installs a source that reads these from itself when it is filled. Without
// a source there are no views (effects draw nothing) and the detail is 0.
struct EffectViews {
	int detail; // 0, 1 or 2
	int width, height; // world size in pixels
	// By player index; null while there are no views.
	const SDL_Rect* views;
	const int* camX;
	const int* camY;
};
typedef EffectViews (*EffectViewsSource)();
// Installs the source; null removes it.
void setEffectViews(EffectViewsSource source);
// What the installed source reports now.
EffectViews effectViews();

#endif
