#ifndef BRANTORA_BATTLE_VIEWS_H
#define BRANTORA_BATTLE_VIEWS_H

#include <SDL.h>

class FightingObject;

// The scene passes of a battle: each draws one kind of thing into every
// player's view of the split screen, confined to the view by the screen's
// clip rectangle, and drawScene calls them (with the HUD passes) in their
// fixed order on every redrawn frame.

// Sets every view's camera from its focus, then draws the background (the
// picture tiled, or black with the star particles at detail 0), the
// background objects, walls, junk and visual effects.
void drawBGWallsJunkPlanets(
	SDL_Surface* background, int numViews, int* camX, int* camY, SDL_Rect* views, FightingObject** focus);
// Tiles the picture over one view, the tiles anchored at world (0, 0).
void drawScroll(SDL_Surface* picture, int camX, int camY, SDL_Rect view);
// True when a and b overlap; out (when not NULL) receives their overlap.
// A NULL a or b gives false and leaves out alone.
bool RectAND(SDL_Rect* a, SDL_Rect* b, SDL_Rect* out);
// The special abilities' own drawings.
void drawSpecials(int numViews, SDL_Rect* views);
// Booster flames, then the fighters, then the weapons' drawing hooks.
// Fighters stealthy to sight are left out, except each view's focus.
void drawShips(int numViews, int* camX, int* camY, SDL_Rect* views);
// Free power-ups in every view, a held one only in its holder's view.
void drawPowerups(int numViews);
// Running animations; the finished ones leave env.animations.
void drawAnimations(int numViews, SDL_Rect* views);
void drawProjectiles(int numViews, int* camX, int* camY, SDL_Rect* views);
// The white lines between views, and with three views the empty quarter
// filled dark blue with the logo in its middle (no logo for NULL).
void drawSplitScreen(int numViews, SDL_Surface* logo);

// One pass of the scene drawing over env's players' views, by name (for the
// benchmarks), and whether it draws part of the HUD (the indicators, target
// boxes, radar marks and messages).
struct ScenePass {
	const char* name;
	bool hud;
	void (*draw)(SDL_Surface* background, SDL_Surface* logo);
};
// The passes of drawScene in their drawing order.
extern const ScenePass scenePasses[];
extern const int scenePassCount;

// The whole battle scene of env's players: the passes above with the HUD,
// the radar marks and target boxes and the messages, in drawing order.
void drawScene(SDL_Surface* background, SDL_Surface* logo);

#endif
