/*
 * Draws a battle frame into the split-screen views. Each routine walks one of env's lists by
 * resetting and iterating it, and draws every item once per view, with the screen clip set to that
 * view and restored afterwards. drawBGWallsJunkPlanets sets each view's camera from its focus
 * ship, so it comes before the passes that take the cameras. The pass wrappers near the end read
 * the player count, views and cameras from env, and drawScene runs them in the order of
 * scenePasses.
 */
#include "battle/Views.h"

#include <algorithm>
#include <cmath>

#include "battle/BGObject.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/Hud.h"
#include "battle/Junk.h"
#include "battle/Pixy.h"
#include "battle/Powerup.h"
#include "battle/Wall.h"
#include "components/Boosters.h"
#include "components/Special.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/Quillo.h"
#include "media/draw/SurfaceHelpers.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponBase.h"

namespace {

const Uint32 lineWhite = 0xFFFFFF;
const Uint32 emptyQuarter = 0x080815;

// Calls draw(item, view) for every item of the list in every view, with the
// clip set to the view.
template <class T, class Draw>
void eachInViews(List<T*>* list, int numViews, SDL_Rect* views, Draw draw)
{
	// A NULL list draws nothing. The list is reset for each view so that every view walks it from
	// the first item.
	if (!list)
		return;
	for (int i = 0; i < numViews; ++i) {
		setClip(views[i]);
		list->reset();
		while (list->ready())
			draw(list->iterate(), i);
		restoreClip();
	}
}

// A five-pixel plus for every particle that lies in the view (detail 0).
void drawStarPlusses(int camX, int camY, const SDL_Rect& v)
{
	if (!env.pixies)
		return;
	for (const Pixy& p : *env.pixies) {
		int ox = getViewOffset(p.x, env.width, camX);
		int oy = getViewOffset(p.y, env.height, camY);
		// Particles outside the view's rectangle are skipped. The plus still reaches one pixel
		// past its centre, and the clip set by the caller cuts that at the view's edge.
		if (ox < 0 || ox >= v.w || oy < 0 || oy >= v.h)
			continue;
		Sint16 x = Sint16(v.x + ox), y = Sint16(v.y + oy);
		QLO_Pixel(screen, x, y, p.color);
		QLO_Pixel(screen, x + 1, y, p.color);
		QLO_Pixel(screen, x - 1, y, p.color);
		QLO_Pixel(screen, x, y + 1, p.color);
		QLO_Pixel(screen, x, y - 1, p.color);
	}
}

void drawBackgroundObjects(int view, FightingObject* focus)
{
	// Without a focus ship nothing is drawn. Each object's position is made relative to the focus
	// before the camera and the view's corner are applied.
	if (!env.bgObjects || !focus)
		return;
	env.bgObjects->reset();
	while (env.bgObjects->ready()) {
		BGObject* b = env.bgObjects->iterate();
		float x = b->x, y = b->y;
		getRelativePosf(x, y, focus->x, focus->y);
		getScreenCoordsQuickf(
			x, y, env.width, env.height, env.camX[view], env.camY[view], env.views[view].x, env.views[view].y);
		b->draw(x, y);
	}
}

void drawWallsAndJunk(int view)
{
	const SDL_Rect& v = env.views[view];
	int sx, sy;
	if (env.walls) {
		env.walls->reset();
		while (env.walls->ready()) {
			Wall* w = env.walls->iterate();
			getViewPos(w->x, w->y, v.x, v.y, view, sx, sy);
			// Walls are centred on their position using their display size, which Wall::draw keeps
			// in dstRect along with the corner.
			w->draw(sx - w->dstRect.w / 2, sy - w->dstRect.h / 2);
		}
	}
	if (env.junk) {
		env.junk->reset();
		while (env.junk->ready()) {
			Junk* j = env.junk->iterate();
			// Junk without a picture is skipped, since centring needs the picture's size.
			if (!j->picture)
				continue;
			getViewPos(j->x, j->y, v.x, v.y, view, sx, sy);
			j->draw(sx - j->picture->w / 2, sy - j->picture->h / 2);
		}
	}
}

void drawEffects(int view)
{
	if (!env.effects)
		return;
	env.effects->reset();
	while (env.effects->ready())
		env.effects->iterate()->draw(view);
}

// One fighter in one view: flames behind it, the fighter, its weapons' hooks.
void drawFighter(FightingObject* f, int view, FightingObject* focus)
{
	int x, y;
	if (focus)
		getViewPos(f->x, f->y, (int)focus->x, (int)focus->y, view, x, y);
	else
		getViewPos(f->x, f->y, env.views[view].x, env.views[view].y, view, x, y);
	// Flames are drawn first so the fighter covers them; they sit 1.5 radii behind its centre,
	// against its heading.
	if (Boosters* b = f->getBoosters()) {
		double d = f->getDirection();
		b->draw((int)(x - 1.5 * f->radius * std::cos(d * 0.017453292)),
			(int)(y - 1.5 * f->radius * std::sin(d * 0.017453292)), float(d));
	}
	f->draw(x, y, env.views[view], f == focus);
	// Inactive fighters are drawn, but their weapons are not.
	if (!f->isActive())
		return;
	for (int k = 1; k <= 2; ++k)
		if (WeaponBase* w = f->getWeapon(k))
			w->draw(x, y);
}

} // namespace

void drawScroll(SDL_Surface* picture, int camX, int camY, SDL_Rect view)
{
	if (!picture || picture->w <= 0 || picture->h <= 0)
		return;
	const int w = picture->w, h = picture->h;
	// Rounds the camera down to a tile edge so the tiles stay anchored at world 0, including for
	// negative cameras, where division truncates toward zero. Example: with w = 100, camX = 250
	// gives 200 and camX = -250 gives -300.
	const int tx0 = camX >= 0 ? (camX / w) * w : (camX / w - 1) * w;
	const int ty0 = camY >= 0 ? (camY / h) * h : (camY / h - 1) * h;
	// Tiles are laid until one starts past the view's far edge, camX + view.w across and camY +
	// view.h down.
	for (int tx = tx0; tx <= camX + view.w; tx += w) {
		for (int ty = ty0; ty <= camY + view.h; ty += h) {
			SDL_Rect dst = {Sint16(tx - camX), Sint16(ty - camY), Uint16(w), Uint16(h)};
			SDL_Rect src = {0, 0, view.w, view.h};
			getInsideClip(&dst, &src);
			// The source is cut to the space left in the view after the tile's offset, so no blit
			// runs past the right or bottom edge; an offset beyond the view gives an empty size.
			src.w = Uint16(std::max(0, view.w - dst.x));
			src.h = Uint16(std::max(0, view.h - dst.y));
			// Offsets are relative to the view up to here; adding the view's corner moves them
			// onto the screen.
			dst.x = Sint16(dst.x + view.x);
			dst.y = Sint16(dst.y + view.y);
			SDL_BlitSurface(picture, &src, screen, &dst);
		}
	}
}

bool RectAND(SDL_Rect* a, SDL_Rect* b, SDL_Rect* out)
{
	if (!a || !b)
		return false;
	// On each axis the overlap runs from the larger start to the smaller end. Example: {0, 0, 10,
	// 10} and {5, 5, 10, 10} give {5, 5, 5, 5} and true; rectangles that only touch give a zero
	// width and false.
	int x1 = std::max<int>(a->x, b->x), x2 = std::min<int>(a->x + a->w, b->x + b->w);
	int y1 = std::max<int>(a->y, b->y), y2 = std::min<int>(a->y + a->h, b->y + b->h);
	if (out)
		*out = {Sint16(x1), Sint16(y1), Uint16(std::max(0, x2 - x1)), Uint16(std::max(0, y2 - y1))};
	return x2 - x1 > 0 && y2 - y1 > 0;
}

void drawBGWallsJunkPlanets(
	SDL_Surface* background, int numViews, int* camX, int* camY, SDL_Rect* views, FightingObject** focus)
{
	for (int i = 0; i < numViews; ++i) {
		FightingObject* f = focus ? focus[i] : nullptr;
		if (f) {
			// The camera is the top-left corner that centres the focus in the view; a view without
			// a focus keeps its last camera.
			camX[i] = (int)f->x - int(views[i].w / 2u);
			camY[i] = (int)f->y - int(views[i].h / 2u);
		}
		// Without a background picture, or at detail 0, the view is filled black.
		if (env.detail >= 1 && background) {
			drawScroll(background, camX[i], camY[i], views[i]);
		} else {
			SDL_Rect fill = views[i];
			SDL_FillRect(screen, &fill, SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
		}
		// This clip confines the star plusses, background objects, walls, junk and effects to the
		// view.
		setClip(views[i]);
		if (env.detail == 0)
			drawStarPlusses(camX[i], camY[i], views[i]);
		drawBackgroundObjects(i, f);
		drawWallsAndJunk(i);
		drawEffects(i);
		restoreClip();
	}
}

void drawSpecials(int numViews, SDL_Rect* views)
{
	eachInViews(env.fighters, numViews, views, [](FightingObject* f, int view) {
		if (Special* s = f->getSpecial())
			s->draw(f, view);
	});
}

void drawShips(int numViews, int*, int*, SDL_Rect* views)
{
	eachInViews(env.fighters, numViews, views, [](FightingObject* f, int view) {
		// A view's own ship is drawn even when it is stealthy. Without env.playerShips, no fighter
		// counts as a focus.
		FightingObject* focus = env.playerShips ? env.playerShips[view] : nullptr;
		if (f != focus && f->isStealthyToSight())
			return;
		drawFighter(f, view, focus);
	});
}

void drawPowerups(int numViews)
{
	if (env.powerups) {
		env.powerups->reset();
		while (env.powerups->ready()) {
			Powerup* p = env.powerups->iterate();
			for (int i = 0; i < numViews; ++i) {
				setClip(env.views[i]);
				p->drawFree(i);
				restoreClip();
			}
		}
	}
	// Held power-ups are drawn once, in their holder's view, with no clip set here; players
	// without a ship are skipped.
	for (int i = 0; i < env.numPlayers && env.playerShips; ++i) {
		FightingObject* ship = env.playerShips[i];
		if (Powerup* held = ship ? ship->getPowerup() : nullptr)
			held->draw(i);
	}
}

void drawAnimations(int numViews, SDL_Rect* views)
{
	eachInViews(env.animations, numViews, views, [](AnimationXYT* a, int view) {
		int x, y;
		getViewPos(float(a->x), float(a->y), env.views[view].x, env.views[view].y, view, x, y);
		a->draw(x - a->anim->getW() / 2, y - a->anim->getH() / 2);
		// A finished animation is taken off env.animations and deleted inside the walk, after it
		// has been drawn.
		if (a->loops == 0) {
			env.animations->remove();
			delete a;
		}
	});
}

void drawProjectiles(int numViews, int* camX, int* camY, SDL_Rect* views)
{
	if (!env.projectiles)
		return;
	env.projectiles->reset();
	while (env.projectiles->ready()) {
		Projectile* p = env.projectiles->iterate();
		for (int i = 0; i < numViews; ++i) {
			setClip(views[i]);
			p->draw(camX[i], camY[i], env.width, env.height, views[i], i);
			restoreClip();
		}
	}
}

void drawSplitScreen(int numViews, SDL_Surface* logo)
{
	// Positions are fixed to an 800 x 480 layout. Two views are split at x = 400. Three views fill
	// the bottom-right quarter and centre the logo at (600, 360). Three or four views are also
	// split at y = 240.
	if (numViews == 2)
		QLO_LineV(screen, 400, 0, 480, lineWhite);
	if (numViews == 3) {
		SDL_Rect quarter = {400, 240, 400, 240};
		SDL_FillRect(screen, &quarter, emptyQuarter);
		if (logo)
			DrawIMG(logo, 600 - logo->w / 2, 360 - logo->h / 2);
	}
	if (numViews == 3 || numViews == 4) {
		QLO_LineH(screen, 0, 240, 800, lineWhite);
		QLO_LineV(screen, 400, 0, 480, lineWhite);
	}
}

namespace {

// The scene passes with the battle state's views and cameras.
void backgroundPass(SDL_Surface* background, SDL_Surface*)
{
	drawBGWallsJunkPlanets(background, env.numPlayers, env.camX, env.camY, env.views, env.playerShips);
}
void indicatorsPass(SDL_Surface*, SDL_Surface*)
{
	drawIndicators(env.numPlayers, env.playerShips, env.views);
}
void particlesPass(SDL_Surface*, SDL_Surface*)
{
	// Moving particles are drawn only above detail 0; at detail 0 the background pass draws them
	// as plusses instead.
	if (env.detail > 0)
		drawPixys(env.numPlayers, env.pixies, env.camX, env.camY, env.views);
}
void specialsPass(SDL_Surface*, SDL_Surface*)
{
	drawSpecials(env.numPlayers, env.views);
}
void shipsPass(SDL_Surface*, SDL_Surface*)
{
	drawShips(env.numPlayers, env.camX, env.camY, env.views);
}
void powerupsPass(SDL_Surface*, SDL_Surface*)
{
	drawPowerups(env.numPlayers);
}
void animationsPass(SDL_Surface*, SDL_Surface*)
{
	drawAnimations(env.numPlayers, env.views);
}
void projectilesPass(SDL_Surface*, SDL_Surface*)
{
	drawProjectiles(env.numPlayers, env.camX, env.camY, env.views);
}
void targetInfoPass(SDL_Surface*, SDL_Surface*)
{
	drawTargetInfo(env.numPlayers, env.views);
}
void radarTargetsPass(SDL_Surface*, SDL_Surface*)
{
	drawRadarTargets(env.numPlayers, env.views);
}
void splitScreenPass(SDL_Surface*, SDL_Surface* logo)
{
	drawSplitScreen(env.numPlayers, logo);
}
void playerMessagesPass(SDL_Surface*, SDL_Surface*)
{
	drawPlayerMessages();
}
void globalMessagesPass(SDL_Surface*, SDL_Surface*)
{
	drawGlobalMessages();
}

} // namespace

// Later passes draw on top. The indicators come right after the background, so the ships,
// projectiles and messages are drawn over them.
const ScenePass scenePasses[] = {
	{"drawBGWallsJunkPlanets", false, backgroundPass},
	{"drawIndicators", true, indicatorsPass},
	{"drawPixys", false, particlesPass},
	{"drawSpecials", false, specialsPass},
	{"drawShips", false, shipsPass},
	{"drawPowerups", false, powerupsPass},
	{"drawAnimations", false, animationsPass},
	{"drawProjectiles", false, projectilesPass},
	{"drawTargetInfo", true, targetInfoPass},
	{"drawRadarTargets", true, radarTargetsPass},
	{"drawSplitScreen", false, splitScreenPass},
	{"drawPlayerMessages", true, playerMessagesPass},
	{"drawGlobalMessages", true, globalMessagesPass},
};
const int scenePassCount = int(sizeof scenePasses / sizeof scenePasses[0]);

void drawScene(SDL_Surface* background, SDL_Surface* logo)
{
	for (const ScenePass& pass : scenePasses)
		pass.draw(background, logo);
}
