#ifndef BRANTORA_BATTLE_TEAMCOLORS_H
#define BRANTORA_BATTLE_TEAMCOLORS_H

#include <SDL.h>

// The seventeen named colours, in the order of the detail-colour cycle.
extern const SDL_Color redColor;
extern const SDL_Color blueColor;
extern const SDL_Color greenColor;
extern const SDL_Color purpleColor;
extern const SDL_Color yellowColor;
extern const SDL_Color cyanColor;
extern const SDL_Color orangeColor;
extern const SDL_Color pinkColor;
extern const SDL_Color darkGreenColor;
extern const SDL_Color tanColor;
extern const SDL_Color tealColor;
extern const SDL_Color whiteColor;
extern const SDL_Color grayColor;
extern const SDL_Color darkYellowColor;
extern const SDL_Color periwinkleColor;
extern const SDL_Color darkRedColor;
extern const SDL_Color brownColor;

// The pixel value (colour-mapping format) of a team's colour: teams 1 to 16
// take the named colours in order, team 0 is grey (red when everyone fights
// everyone), anything else brown.
Uint32 teamColor(int team);

// Same r, g and b; the fourth byte is ignored.
bool operator==(const SDL_Color& a, const SDL_Color& b);

// The colour after (before) c in the cycle, wrapping at the ends; a colour
// outside the cycle gives red (brown).
SDL_Color getNextDetailColor(const SDL_Color& c);
SDL_Color getPrevDetailColor(const SDL_Color& c);

// A new copy of picture whose pixels of the colour `from` take the colour `to`
// (both pixel values of the colour-mapping format); on a picture with
// per-pixel alpha only opaque pixels of that colour are replaced, and they
// stay opaque. NULL for a NULL picture. The caller frees it.
SDL_Surface* swapScreenColor(SDL_Surface* picture, Uint32 from, Uint32 to);

#endif
