/*
 * Draws each view's head-up display and the message queues every frame, reading battle state from
 * env and drawing onto screen. drawIndicators puts distress circles in every view first, then, for
 * each active focus, the radar, arrows, objective, bars, stealth gauge, lamps and speed, each
 * later layer over the earlier ones. Texts go through the shared hudTexts store, keyed by owner
 * and slot, and turned arrows go through a function-local cache. setHudCaching keeps or bypasses
 * both together, and resetHudCaches empties both.
 */
#include "battle/Hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/DistressPoint.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/HudTexts.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "battle/Objective.h"
#include "battle/TeamArrowCache.h"
#include "battle/Views.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "media/core/Helpers.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/SurfaceHelpers.h"
#include "media/text/Fonts.h"

namespace {

const Uint32 outlineWhite = 0xFFFFFF;
const Uint32 hullFill = 0xFF6677;
const Uint32 shieldFill = 0x6677FF;
const Uint32 energyFill = 0x66FF77;
const Uint32 stealthHigh = 0xFF6622;
const Uint32 stealthLow = 0x55BB22;
const Uint32 lampOn = 0x00FF00;
const Uint32 lampOff = 0xFF0000;
const Uint8 outlineAlpha = 112;
const Uint8 fillAlpha = 85;
const float pi = 3.14159265f;

// The places of the HUD's own texts, by focus.
enum HudSlot { StealthText, ShieldText, RadarText, ReactorText, SpeedText };

// Built on first use; one cache serves every view and team.
TeamArrowCache& arrowCache()
{
	static TeamArrowCache cache;
	return cache;
}

// The top-left anchor of a view's bars.
struct Anchor {
	// A 640 x 480 view at the origin gives (160, 432).
	explicit Anchor(const SDL_Rect& v) : x(v.x + v.w / 4), y(v.y + v.h - v.h / 10) {}
	int x, y;
};

// Owner and slot together name the place whose rendered picture hudTexts keeps.
void drawText(const void* owner, int slot, int x, int y, HudTexts::Align align, const char* text)
{
	hudTexts().draw(owner, slot, RB14Font, x, y, align, text);
}

// A band's fill from x to the value's share of the band's width, clamped to
// the band; nothing when the maximum is not above 0.
void drawFill(int x, int y1, int y2, int bandW, float value, float max, Uint32 colour)
{
	if (!(max > 0))
		return;
	// With bandW 320 and max 100, k is 3.2: value 50 fills 160 px, 150 is clamped to 320 and a
	// negative value to 0.
	float k = bandW / max;
	int w = (int)std::max(0.0f, std::min(float(bandW), value * k));
	QLO_RectFilledBlend(screen, Sint16(x), Sint16(y1), Sint16(x + w), Sint16(y2), colour, fillAlpha);
}

void drawDistressCircles(int view, FightingObject* focus)
{
	if (!env.distressPoints || !focus)
		return;
	QLO_SetClip(screen, env.views[view]);
	// Circles show only while this sine is positive, so they pulse up to 60 px and vanish for half
	// of each period.
	float s = std::sin(float(env.clock) / 100);
	env.distressPoints->reset();
	while (env.distressPoints->ready()) {
		DistressPoint* d = env.distressPoints->iterate();
		if (!d->source || d->source->getTeam() != focus->getTeam() || !(s > 0))
			continue;
		float x = float(d->x), y = float(d->y);
		// The image nearest the focus is taken first, so a point across the world's edge still
		// lands beside it.
		getRelativePosf(x, y, focus->x, focus->y);
		getScreenCoordsf(x, y, view);
		QLO_Circle(screen, toSint16(x), toSint16(y), 60 * s, d->color);
	}
	QLO_RestoreClip(screen);
}

// Where the arrow picture (w x h) goes on the view's border for the
// direction (dx, dy) of angle a.
void placeArrow(const SDL_Rect& v, float a, float dx, float dy, int w, int h, float& px, float& py)
{
	const int halfW = v.w / 2, halfH = v.h / 2;
	// At or beyond a half turn the arrow sits mid-left; at exactly 0 it sits mid-right.
	if (a >= pi || a <= -pi) {
		px = v.x;
		py = v.y + halfH;
		return;
	}
	if (a == 0) {
		px = v.x + v.w - w;
		py = v.y + halfH;
		return;
	}
	// Otherwise it goes where the line of slope m from the view's middle meets the top edge
	// (negative angle) or the bottom edge: on a 640 x 480 view, dx 100 and dy -100 give m -1 and
	// px 560 on the top.
	float m = dy / dx;
	if (a < 0) {
		px = v.x + (-halfH) / m + halfW;
		py = v.y;
	} else {
		px = v.x + (halfH - h) / m + halfW;
		py = v.y + v.h - h;
	}
	// A crossing beyond a side moves the arrow onto that side, at the height the slope gives
	// there, 10 px higher.
	if (px <= v.x) {
		px = v.x;
		py = v.y + (-halfW) * m + halfH - 10;
	} else if (px >= v.x + v.w - w) {
		px = v.x + v.w - w;
		py = v.y + (halfW - w) * m + halfH - 10;
	}
}

// An arrow on the view's border toward f when f lies outside the view and
// within 1000 px of the focus.
void drawArrow(int view, SDL_Rect v, FightingObject* focus, FightingObject* f)
{
	SDL_Surface* base = f->getBaseImage();
	float fx = f->x, fy = f->y;
	getRelativePosf(fx, fy, focus->x, focus->y);
	float sx = fx, sy = fy;
	getScreenCoordsf(sx, sy, view);
	float dx = fx - focus->x, dy = fy - focus->y;
	float dd = dx * dx + dy * dy;
	// The distance is squared, so the limit is 1000 px; the negated test also rejects NaN.
	if (!(dd < 1000000.0f))
		return;
	int d2 = (int)dd;
	SDL_Rect seen = QLO_MakeRect(toSint16(sx), toSint16(sy), Uint16(base->w), Uint16(base->h));
	if (d2 > 999999 || RectAND(&seen, &v, nullptr))
		return;
	SDL_Surface* arrow = getTeamArrow(f->getTeam());
	if (!arrow)
		return;
	// The scale falls from 2.5 at the focus to 0.5 at 1000 px; at 500 px away (d2 250000) it is
	// 2.0.
	float k = 2.5f - (2.0f * d2) / 1000000;
	float a = getAngle(dx, dy);
	SDL_Surface* turned;
	// A cached picture stays the cache's; an uncached one is made here and freed after drawing.
	if (hudCaching())
		turned = arrowCache().get(f->getTeam(), arrow, a * 57.29578f, k);
	else
		turned = QLO_Transform(arrow, SDL_MapRGBA(arrow->format, 0, 255, 0, 0), a * 57.29578f, k, k, 0);
	if (!turned)
		return;
	float px, py;
	placeArrow(v, a, dx, dy, turned->w, turned->h, px, py);
	setClip(v);
	DrawIMG(turned, (int)px, (int)py);
	restoreClip();
	if (!hudCaching())
		SDL_FreeSurface(turned);
}

void drawArrows(int view, const SDL_Rect& v, FightingObject* focus)
{
	if (!env.fighters)
		return;
	env.fighters->pushi();
	env.fighters->reset();
	while (env.fighters->ready()) {
		FightingObject* f = env.fighters->iterate();
		// Fighters hidden from radar get no arrow either.
		if (f == focus || !f->isActive() || !f->getBaseImage() || f->isStealthyToRadar())
			continue;
		drawArrow(view, v, focus, f);
	}
	env.fighters->popi();
}

void drawBars(const SDL_Rect& v, FightingObject* focus)
{
	Anchor a(v);
	// On a 480 px tall view, the hull band spans rows 0 to 12 below the anchor and the energy band
	// rows 24 to 36.
	const int bandW = v.w / 2;
	Hull* hull = focus->getHull();
	if (hull) {
		QLO_RectBlend(screen, a.x, a.y, a.x + bandW, a.y + v.h / 40, outlineWhite, outlineAlpha);
		drawFill(a.x, a.y + 2, a.y + v.h / 40 - 2, bandW, hull->hp, float(hull->hpMax.get()), hullFill);
	}
	// The shield fills the hull's band after the hull, over it.
	if (ShieldGen* g = focus->getShieldGen())
		drawFill(a.x, a.y + 2, a.y + v.h / 40 - 2, bandW, focus->getShields(), float(g->shieldMax.get()), shieldFill);
	QLO_RectBlend(screen, a.x, a.y + v.h / 20, a.x + bandW, a.y + 3 * v.h / 40, outlineWhite, outlineAlpha);
	drawFill(
		a.x, a.y + v.h / 20 + 2, a.y + 3 * v.h / 40 - 2, bandW, focus->getEnergy(), focus->getMaxEnergy(), energyFill);
}

void drawStealthGauge(const SDL_Rect& v, FightingObject* focus)
{
	Stealth* st = focus->getStealth();
	// No stealth part counts as full, so st is non-null wherever the code below runs.
	float level = st ? st->stealthCharge : 100;
	if (!(level < 100))
		return;
	Anchor a(v);
	// sh is pixels per percent, so a full gauge is a quarter of the view's height, as tall as its
	// outline.
	const float sh = v.h / 400.0f;
	const int gx = (int)(v.w * 0.65);
	const int step = (int)(sh + sh);
	QLO_RectBlend(screen, a.x + gx, a.y - v.h / 4, a.x + gx + 15, a.y, outlineWhite, outlineAlpha);
	auto segment = [&](int n, Uint32 colour, Uint8 alpha) {
		QLO_RectFilledBlend(screen, Sint16(a.x + gx + 2), Sint16(a.y - step - (int)(n * sh)), Sint16(a.x + gx + 13),
			Sint16(a.y + step - (int)(n * sh)), colour, alpha);
	};
	if (st->delayTimer > 0) {
		drawText(focus, StealthText, a.x + gx + 7, a.y + 5, HudTexts::Centre, "<Cooldown>");
		// Cooldown progress in percent: delay 10 with 4 left gives 60, twelve blue segments whose
		// alpha rises with height, capped at 255.
		float p = (1 - st->delayTimer / st->delay.get()) * 100;
		Uint32 blue = SDL_MapRGB(RGB_getFormat(), 0, 0, 255);
		for (int n = 5; n <= p; n += 5)
			segment(n, blue, Uint8(std::min(255.0f, n / (float)(v.h / 4) * 200)));
		return;
	}
	if (st->active)
		drawText(focus, StealthText, a.x + gx + 7, a.y + 5, HudTexts::Centre, "Stealth On");
	for (int n = 5; n <= level; n += 5)
		segment(n, n > 64 ? stealthHigh : stealthLow, fillAlpha);
}

// A status lamp from (x, y) down to the band's height, red when off. Its
// warning then stands in a row of its own (textY) left of the lamps, ending
// a few pixels before the first of them, so that it covers neither a lamp
// nor a bar; never left of the view.
void drawLamp(FightingObject* focus, int slot, int x, int y, int h, bool ok, Uint32 okColour, const char* warning,
	const SDL_Rect& v, int textY)
{
	QLO_RectFilledBlend(screen, x, y, x + 10, y + h, ok ? okColour : lampOff, outlineAlpha);
	if (ok)
		return;
	// The warning ends 4 px before the shield lamp at anchor x - 40. If that would start it left
	// of the view's edge plus 2, it is left-aligned there instead.
	const int right = Anchor(v).x - 44, width = RB14Font.textWidth(warning);
	if (right - width >= v.x + 2)
		drawText(focus, slot, right, textY, HudTexts::Right, warning);
	else
		drawText(focus, slot, v.x + 2, textY, HudTexts::Left, warning);
}

void drawLampsAndSpeed(const SDL_Rect& v, FightingObject* focus)
{
	Anchor a(v);
	// The warnings' rows: the radar's above the two lamps of the first row.
	const int above = a.y - RB14Font.textHeight("") - 2;
	if (ShieldGen* g = focus->getShieldGen())
		drawLamp(focus, ShieldText, a.x - 40, a.y, v.h / 40, !g->stalled, shieldFill, "SHIELD STALL", v, a.y);
	if (Radar* r = focus->getRadar())
		drawLamp(focus, RadarText, a.x - 20, a.y, v.h / 40, r->enabled, lampOn, "RADAR OFF", v, above);
	if (Reactor* r = focus->getReactor())
		drawLamp(
			focus, ReactorText, a.x - 20, a.y + v.h / 20, v.h / 40, r->on, lampOn, "REACTOR OFF", v, a.y + v.h / 20);
	char speed[64];
	std::snprintf(speed, sizeof speed, "%.1f mph", qsqrt(focus->vx * focus->vx + focus->vy * focus->vy));
	drawText(focus, SpeedText, v.x + (int)(v.w * 0.9), v.y + (int)(v.h * 0.95), HudTexts::Right, speed);
}

void drawViewHud(int view, const SDL_Rect& v, FightingObject* focus)
{
	// Drawn first, so every later layer lies over it.
	if (Radar* r = focus->getRadar())
		r->compr(focus, env.width, env.height, v);
	drawArrows(view, v, focus);
	// Objectives are indexed by view.
	if (env.objectives && view < env.objectives->size())
		if (Objective* o = (*env.objectives)[view])
			o->draw(view);
	drawBars(v, focus);
	drawStealthGauge(v, focus);
	drawLampsAndSpeed(v, focus);
}

FightingObject* playerShip(int i)
{
	return env.playerShips ? env.playerShips[i] : nullptr;
}

// The ship of view i when it is active and has a radar.
Radar* activeRadar(int i)
{
	FightingObject* ship = playerShip(i);
	return ship && ship->isActive() ? ship->getRadar() : nullptr;
}

bool expired(const Message* m)
{
	return float(env.clock) - float(m->startTime) > float(m->duration);
}

void deleteMessage(List<Message*>& list, Message* m)
{
	// m was just iterated; its kept texts are dropped before it is freed.
	list.remove();
	hudTexts().forget(m);
	delete m;
}

// Copied into hudTexts by setHudCaching, so the two stay in step.
bool caching = true;

} // namespace

void drawIndicators(int numViews, FightingObject** focus, SDL_Rect* views)
{
	// env.blink flips once every 300 clock units.
	if (env.clock - env.blinkTime > 300) {
		env.blink = !env.blink;
		env.blinkTime = (int)env.clock;
	}
	// drawDistressCircles turns away a null focus itself; the HUD also needs an active one.
	for (int i = 0; i < numViews; ++i)
		drawDistressCircles(i, focus[i]);
	for (int i = 0; i < numViews; ++i)
		if (focus[i] && focus[i]->isActive())
			drawViewHud(i, views[i], focus[i]);
}

void drawTargetInfo(int numViews, SDL_Rect* views)
{
	for (int i = 0; i < numViews; ++i) {
		setClip(views[i]);
		if (Radar* r = activeRadar(i))
			r->drawTargetInfo(views[i]);
		restoreClip();
	}
}

void drawRadarTargets(int numViews, SDL_Rect* views)
{
	for (int i = 0; i < numViews; ++i) {
		const SDL_Rect& v = views[i];
		setClip(v);
		Radar* r = activeRadar(i);
		FightingObject* t = r ? r->currentTarget : nullptr;
		if (t && r->crossFn) {
			FightingObject* ship = playerShip(i);
			// The camera's top-left, with the ship in the middle of the view.
			float cx = ship->x - float(v.w / 2u), cy = ship->y - float(v.h / 2u);
			int tx = (int)t->x, ty = (int)t->y;
			// The target moves by one world size to within half a world of the ship: with width
			// 4000, ship x 100 and target 3900, tx becomes -100.
			if ((float)tx < ship->x - env.halfWidth)
				tx += env.width;
			else if ((float)tx > ship->x + env.halfWidth)
				tx -= env.width;
			if ((float)ty < ship->y - env.halfHeight)
				ty += env.height;
			else if ((float)ty > ship->y + env.halfHeight)
				ty -= env.height;
			float precision = r->precision.get();
			// The cross-hair leads by precision times the target's velocity over 1000, less the
			// ship's own velocity over 1000.
			float ox = cx - ship->vx / 1000 + precision * t->vx / 1000;
			float oy = cy - ship->vy / 1000 + precision * t->vy / 1000;
			// It is drawn only while the target lies within 100 px of the view.
			if (cx - 100 <= tx && tx < v.w + cx + 100 && cy - 100 <= ty && ty < v.h + cy + 100)
				r->crossFn((int)((float)(v.x + tx) - ox), (int)((float)(v.y + ty) - oy), r->crossColor, i);
		}
		restoreClip();
	}
}

void drawPlayerMessages()
{
	for (int i = 0; i < env.numPlayers && env.players; ++i) {
		HumanPlayer* p = env.players[i];
		if (!p || !p->messages)
			continue;
		const SDL_Rect& v = env.views[i];
		List<Message*>& queue = *p->messages;
		int line = 0;
		bool first = true, restart = false;
		queue.reset();
		while (queue.ready()) {
			Message* m = queue.iterate();
			if (m->font) {
				int h = m->font->textHeight(m->text.c_str());
				// Lines start at 80 percent of the view's height; one reaching the bottom is not
				// drawn but still takes its line.
				int y = v.y + (int)(v.h * 16 / 20.0) + line * h;
				if (y + h < v.y + v.h)
					hudTexts().draw(m, 0, *m->font, v.x + v.w / 20, y, HudTexts::Left, m->text);
			}
			// Only the first message can expire; when it goes, the next one starts its time now,
			// and later ones keep waiting.
			if (restart) {
				m->startTime = (int)env.clock;
				restart = false;
			} else if (first && expired(m)) {
				deleteMessage(queue, m);
				restart = true;
			}
			++line;
			first = false;
		}
	}
}

void drawGlobalMessages()
{
	if (!env.messages || !screen)
		return;
	List<Message*>& list = *env.messages;
	int n = 0;
	list.reset();
	while (list.ready()) {
		Message* m = list.iterate();
		if (m->font) {
			// Rows start 100 px down, each its own font's height apart, centred on the screen.
			int y = n * m->font->textHeight(m->text.c_str()) + 100;
			int x = screen->w / 2 - (int)(m->font->textWidth(m->text.c_str()) / 2.0);
			hudTexts().draw(m, 0, *m->font, x, y, HudTexts::Left, m->text);
		}
		// Unlike the player queues, every expired message goes.
		if (expired(m))
			deleteMessage(list, m);
		++n;
	}
}

void Typerra_spreadingCenter(int& x, int&, Typerra::AnimData& data)
{
	if (data.font && data.text)
		x -= (int)(data.font->textWidth(data.text) / 2.0);
}

void Typerra_wavyCenter(int& x, int& y, Typerra::AnimData& data)
{
	Typerra_spreadingCenter(x, y, data);
	// The phase advances with time and along the text, so neighbouring glyphs sit at different
	// heights.
	y += (int)(std::sin(getTicks() / 250.0 + data.index / 4.0) * 20.0);
}

SDL_Surface* getTeamArrow(int team)
{
	if (!env.teamArrows || team < 0)
		return nullptr;
	// With topTeam 1, outside free-for-all, teams 0 to 2 have arrows.
	int count = env.gameMode == MODE_FREE_FOR_ALL ? 1 : env.topTeam + 2;
	return team < count ? env.teamArrows[team] : nullptr;
}

void resetHudCaches()
{
	arrowCache().clear();
	hudTexts().clear();
}

size_t hudArrowBytes()
{
	return arrowCache().bytes();
}

void setHudCaching(bool on)
{
	// The flag and the text store switch together.
	caching = on;
	hudTexts().caching = on;
}

bool hudCaching()
{
	return caching;
}
