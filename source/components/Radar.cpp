/*
 * Picks the fighter's target and draws the human pilot's radar and target box. A scan walks the
 * shared fighter list and keeps the hostile fighter nearest the owner, measured to its wrap-around
 * image nearest the owner. Display maps wrapped world points onto the disc in the view's top-left
 * corner. targetBox lays out the box once, and both targetInfoBox and drawTargetInfo use that
 * layout. compr records the target's squared distance in targetDistSq, which the box shows, so the
 * box's distance only changes when a drawn frame scans.
 */
#include "components/Radar.h"

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "components/QuickToggle.h"
#include "media/text/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/DistressPoint.h"
#include "battle/HudTexts.h"
#include "battle/Junk.h"
#include "battle/TeamColors.h"
#include "battle/Wall.h"
#include "components/Reactor.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponBase.h"

namespace {

// Raw pixel values passed straight to the drawing calls, unlike the colours below that SDL_MapRGB
// maps at draw time.
const Uint32 ownMark = 0x00FFFF;
const Uint32 inactiveGrey = 0x444444;
const Uint32 obstacleGrey = 0x555555;
const Uint32 ownShot = 0x00FF00;
const Uint32 otherShot = 0xFF0000;
const Uint32 weapon1Aim = 0xBB5432;
const Uint32 weapon2Aim = 0x5432BB;
const Uint32 boxColour = 0xBB00BB;

// The target box's texts, by radar.
enum BoxSlot { NameText, Weapon1Text, Weapon2Text, DistanceText };


// A cross of two 5-pixel arms and a circle of radius 5 around the view's
// middle, in the direction the weapon points.
void drawAimMark(const SDL_Rect& view, float heading, float direction, Uint32 colour)
{
	// The mark sits at 40% of the view's smaller side from its middle: an 800 x 600 view puts it
	// 240 px out. The angle sum is divided by 180/π, so heading and direction are taken in
	// degrees.
	float m = std::min(view.w, view.h) / 2.5f;
	int x = int(view.x + view.w / 2.0 + m * std::cos((heading + direction) / 57.29578));
	int y = int(view.y + view.h / 2.0 + m * std::sin((heading + direction) / 57.29578));
	QLO_LineH(screen, Sint16(x - 5), Sint16(y), Sint16(x + 5), colour);
	QLO_LineV(screen, Sint16(x), Sint16(y - 5), Sint16(y + 5), colour);
	QLO_Circle(screen, Sint16(x), Sint16(y), 5, colour);
}

// Missiles show as an X of two diagonals, mines as a ring of eight pixels, and any other shot as
// one pixel.
void drawProjectileMark(Sint16 x, Sint16 y, const Projectile* p, Uint32 colour)
{
	if (p->isMissile) {
		QLO_Line(screen, x - 2, y - 2, x + 2, y + 2, colour);
		QLO_Line(screen, x - 2, y + 2, x + 2, y - 2, colour);
	} else if (p->isMine) {
		// The eight points of a diamond of radius 2 around (x, y).
		const int dx[8] = {-2, -1, 0, 1, 2, 1, 0, -1}, dy[8] = {0, -1, -2, -1, 0, 1, 2, 1};
		for (int k = 0; k < 8; ++k)
			QLO_Pixel(screen, Sint16(x + dx[k]), Sint16(y + dy[k]), colour);
	} else {
		QLO_Pixel(screen, x, y, colour);
	}
}

// Centred text of the target box; the box's texts are kept rendered.
void drawBoxText(const void* radar, int slot, Typerra& font, int x, int y, const std::string& text)
{
	hudTexts().draw(radar, slot, font, x, y, HudTexts::Centre, text);
}

} // namespace

// The radar display of one view: its centre and the scale from the world
// around the owner to the disc.
struct Radar::Display {
	int cx, cy, radius;
	float scale;
	const CObject* owner;

	// The point must already be wrapped near the owner. With scale 0.075, a point 400 px right of
	// the owner lands 30 px right of the disc's centre.
	void at(int px, int py, Sint16& x, Sint16& y) const
	{
		x = Sint16(cx + int((px - owner->x) * scale));
		y = Sint16(cy + int((py - owner->y) * scale));
	}
};

Radar::Radar(const RadarDef& def)
	: Component(def), range(def.range), energyUsage(def.energyUsage), scanRate(def.scanRate),
	  projectiles(def.projectiles), missiles(def.missiles), mines(def.mines), obstacles(def.obstacles),
	  precision(def.precision), crossColor(def.crossColor), crossFn(def.crossFn)
{
	loadPicture();
	description = "Radar allows your ship to detect objects and threats outside of your range of vision.";
	// Detects prints one letter per display flag and a space for each flag that is off.
	setStatsText("Cost: %d  Mass: %.1fMg  \nRange: %d  EnergyDrain: %.0f  \nDetects: %c%c%c%c  Precision: %.0f  "
				 "\nCrossHair: %s %s",
		cost, mass, range.get(), energyUsage.get(), projectiles ? 'P' : ' ', missiles ? 'M' : ' ', mines ? 'm' : ' ',
		obstacles ? 'O' : ' ', precision.get(), getColorName(crossColor), getCrossName(crossFn));
	setKind(COMP_RADAR, false);
	addUpgradables(
		{{"range", &range}, {"energyUsage", &energyUsage}, {"scanRate", &scanRate}, {"precision", &precision}});
}

float Radar::rangeSq() const
{
	// Squared in 64 bits, because a range of 50000 squares past the int limit.
	long long r = range.get();
	return float(r * r);
}

// At most one world width or height is added or taken away. With width 4000 (half 2000), owner at
// x 100 and a point at 3900: 3900 > 2100, so px becomes -100.
void Radar::wrapNear(const CObject* owner, float x, float y, int& px, int& py)
{
	px = int(x);
	py = int(y);
	if (px < owner->x - env.halfWidth)
		px += env.width;
	else if (px > owner->x + env.halfWidth)
		px -= env.width;
	if (py < owner->y - env.halfHeight)
		py += env.height;
	else if (py > owner->y + env.halfHeight)
		py -= env.height;
}

float Radar::wrappedDistSq(const CObject* owner, float x, float y)
{
	int px, py;
	wrapNear(owner, x, y, px, py);
	float dx = owner->x - px, dy = owner->y - py;
	return dx * dx + dy * dy;
}

float Radar::scan(FightingObject* owner)
{
	// The countdown restarts at every scan, found or not: scanRate 4 means a scan every 0.25 s.
	scanTimer = 1 / scanRate.get();
	currentTarget = nullptr;
	// Starting at range² means only fighters strictly inside the range win; on equal distances the
	// first one in the list stays.
	float best = rangeSq();
	int team = owner->getTeam();
	List<FightingObject*>& fighters = *env.fighters;
	fighters.pushi();
	fighters.reset();
	while (fighters.ready()) {
		FightingObject* f = fighters.iterate();
		// Team 0 counts as no team, so for such an owner every other fighter is hostile.
		bool ally = team != 0 && f->getTeam() == team;
		if (f == owner || !f->isActive() || f->isStealthyToRadar() || ally)
			continue;
		float d = wrappedDistSq(owner, f->x, f->y);
		if (d < best) {
			currentTarget = f;
			best = d;
		}
	}
	fighters.popi();
	return best;
}

void Radar::comp(FightingObject* owner)
{
	// Switched off it spends no energy and drops the target.
	if (!enabled) {
		currentTarget = nullptr;
		return;
	}
	float use = energyUsage.get() * env.dt;
	// Without the energy for this frame the scan countdown stops and the old target is kept.
	if (owner->getEnergy() < use)
		return;
	if (!env.fighters || env.fighters->size() == 0)
		currentTarget = nullptr;
	scanTimer -= env.dt;
	// This scan's distance is not stored, so targetDistSq keeps the last drawn frame's value.
	if (scanTimer <= 0 && env.fighters)
		scan(owner);
	owner->addEnergy(-use);
}

void Radar::keyDown(FightingObject*)
{
	// The lock result is ignored here; a lock only keeps the radar on.
	quickToggle(enabled, lastToggleTime, toggleCount, toggleLocked, env.clock);
}

void Radar::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Radar");
	element->SetAttribute("projectiles", projectiles ? 1 : 0);
	element->SetAttribute("missiles", missiles ? 1 : 0);
	element->SetAttribute("mines", mines ? 1 : 0);
	element->SetAttribute("obstacles", obstacles ? 1 : 0);
	saveColour(element, "crossColor", crossColor);
	// The cross-hair is saved by its number, not by the function.
	element->SetAttribute("crossNum", getCrossNum(crossFn));
	linkWithStats(parent, element,
		{{"range", &range}, {"energyUsage", &energyUsage}, {"scanRate", &scanRate}, {"precision", &precision}});
}

void Radar::compr(FightingObject* owner, int, int, SDL_Rect view)
{
	// A third of the view's larger side: a 900 x 600 view gives a disc of radius 150 centred 153
	// px in from the view's top-left corner.
	const int size = std::max(view.w, view.h) / 3;
	Display display;
	display.radius = size / 2;
	display.cx = view.x + size / 2 + 3;
	display.cy = view.y + size / 2 + 3;
	display.owner = owner;
	float r = float(range.get());
	const int largerHalf = std::max(env.halfWidth, env.halfHeight);
	// A range beyond both half-dimensions of the world is shown as the larger half. With halves
	// 2000 x 1500 and range 5000, r is 2000 and scale 150 / 2000 = 0.075.
	if (r > env.halfWidth && r > env.halfHeight && largerHalf > 0)
		r = float(largerHalf);
	const bool hasRange = range.get() > 0;
	// With range 0 every point would fall on the centre, so no marks are drawn and the outline
	// falls back to the disc's square.
	display.scale = hasRange ? display.radius / r : 0;

	QLO_CircleBlend(screen, Sint16(display.cx), Sint16(display.cy), float(display.radius),
		SDL_MapRGB(RGB_getFormat(), 255, 255, 255), 85);
	// The view's outline at the disc's scale; the 16000 cap keeps the corners within Sint16.
	int halfW = std::min(int((view.w / 2) * display.scale), 16000);
	int halfH = std::min(int((view.h / 2) * display.scale), 16000);
	if (!hasRange)
		halfW = halfH = display.radius;
	QLO_RectBlend(screen, Sint16(display.cx - halfW), Sint16(display.cy - halfH), Sint16(display.cx + halfW),
		Sint16(display.cy + halfH), SDL_MapRGB(RGB_getFormat(), 0, 255, 0), 170);
	// The rim and outline are drawn before this test, so they show also while the radar is off.
	if (!enabled) {
		currentTarget = nullptr;
		return;
	}
	drawAimMarks(owner, view);
	if (hasRange) {
		// Fighters are drawn before the scan below, so the ring shows the target of the previous
		// scan.
		drawFighterMarks(owner, display);
		drawObstacleMarks(display);
	}
	if (!env.fighters || env.fighters->size() == 0)
		currentTarget = nullptr;
	scanTimer -= env.dt;
	if (scanTimer <= 0 && env.fighters)
		targetDistSq = scan(owner);
	if (hasRange)
		drawProjectileMarks(owner, display);
	// Unlike comp, this spends the energy without checking that the owner has it.
	owner->addEnergy(-energyUsage.get() * env.dt);
}

void Radar::drawAimMarks(FightingObject* owner, const SDL_Rect& view)
{
	WeaponBase* w1 = owner->getWeapon(1);
	WeaponBase* w2 = owner->getWeapon(2);
	float heading = owner->getDirection();
	if (w1)
		drawAimMark(view, heading, w1->direction, weapon1Aim);
	// When both weapons point straight ahead their marks would fall on one spot, so only weapon
	// 1's is drawn.
	if (w2 && !(w1 && w1->direction == 0 && w2->direction == 0))
		drawAimMark(view, heading, w2->direction, weapon2Aim);
}

void Radar::drawFighterMarks(FightingObject* owner, const Display& display)
{
	if (!env.fighters)
		return;
	const float reach = rangeSq();
	const int team = owner->getTeam();
	List<FightingObject*>& fighters = *env.fighters;
	fighters.pushi();
	fighters.reset();
	while (fighters.ready()) {
		FightingObject* f = fighters.iterate();
		// Fighters at HP -1000 or lower are left out, the owner included.
		if (f->getHP() <= -1000)
			continue;
		if (f == owner) {
			QLO_CircleFilled(screen, Sint16(display.cx), Sint16(display.cy), 2, ownMark);
			continue;
		}
		Reactor* reactor = f->getReactor();
		// Only fighters whose reactor exists and is on show. The range test lets a fighter at
		// exactly the range through, which scan does not.
		if (f->isStealthyToRadar() || wrappedDistSq(owner, f->x, f->y) > reach || !reactor || !reactor->on)
			continue;
		int px, py;
		wrapNear(owner, f->x, f->y, px, py);
		Sint16 x, y;
		display.at(px, py, x, y);
		const bool active = f->isActive();
		// Inactive fighters show grey and at half the dot size.
		const Uint32 colour = active ? teamColor(f->getTeam()) : inactiveGrey;
		// Allies show as triangles and never get the target ring.
		if (team != 0 && f->getTeam() == team) {
			QLO_TrigonFilled(screen, x - 3, y + 3, x + 3, y + 3, x, y - 3, colour);
			continue;
		}
		if (f == currentTarget)
			QLO_Circle(screen, x, y, 4, colour);
		QLO_CircleFilled(screen, x, y, active ? 2.0f : 1.0f, colour);
	}
	fighters.popi();
}

void Radar::drawObstacleMarks(const Display& display)
{
	const float reach = rangeSq();
	const CObject* owner = display.owner;
	int px, py;
	Sint16 x, y;
	if (env.walls) {
		env.walls->pushi();
		env.walls->reset();
		while (env.walls->ready()) {
			Wall* w = env.walls->iterate();
			// A wall's x and y are the top-left corner of its mark, scaled from its dstRect size.
			if (wrappedDistSq(owner, w->x, w->y) > reach)
				continue;
			wrapNear(owner, w->x, w->y, px, py);
			display.at(px, py, x, y);
			QLO_RectFilled(screen, x, y, Sint16(x + int(w->dstRect.w * display.scale)),
				Sint16(y + int(w->dstRect.h * display.scale)), obstacleGrey);
		}
		env.walls->popi();
	}
	if (env.junk) {
		// Junk flagged for the radar alternates white and blue with env.blink.
		const Uint32 highlight =
			env.blink ? SDL_MapRGB(RGB_getFormat(), 255, 255, 255) : SDL_MapRGB(RGB_getFormat(), 0, 0, 255);
		env.junk->pushi();
		env.junk->reset();
		while (env.junk->ready()) {
			Junk* j = env.junk->iterate();
			if (wrappedDistSq(owner, j->x, j->y) > reach)
				continue;
			wrapNear(owner, j->x, j->y, px, py);
			display.at(px, py, x, y);
			// The scaled radius is truncated, so small junk at a small scale draws with radius 0.
			QLO_CircleFilled(
				screen, x, y, float(int(j->radius * display.scale)), j->radarHighlight ? highlight : obstacleGrey);
		}
		env.junk->popi();
	}
	if (env.distressPoints) {
		// sin scaled by 3 with negative values clamped to 0, so the ring's radius runs from 0 to 3
		// and stays 0 for half of each cycle.
		int pulse = std::max(0, int(3 * std::sin(env.clock / 100)));
		env.distressPoints->reset();
		while (env.distressPoints->ready()) {
			DistressPoint* d = env.distressPoints->iterate();
			if (wrappedDistSq(owner, float(d->x), float(d->y)) > reach)
				continue;
			wrapNear(owner, float(d->x), float(d->y), px, py);
			display.at(px, py, x, y);
			QLO_Circle(screen, x, y, float(pulse), d->color);
		}
	}
}

void Radar::drawProjectileMarks(FightingObject* owner, const Display& display)
{
	if (!env.projectiles)
		return;
	const float reach = rangeSq();
	env.projectiles->reset();
	while (env.projectiles->ready()) {
		Projectile* p = env.projectiles->iterate();
		// The missile flag is checked first, then the mine flag; anything else is governed by the
		// projectiles flag.
		const bool shown = p->isMissile ? missiles : (p->isMine ? mines : projectiles);
		if (!p->showOnRadar || !shown || wrappedDistSq(owner, p->x, p->y) > reach)
			continue;
		int px, py;
		wrapNear(owner, p->x, p->y, px, py);
		Sint16 x, y;
		display.at(px, py, x, y);
		drawProjectileMark(x, y, p, p->owner == owner ? ownShot : otherShot);
	}
}

// The target box grows from the Part's 100 x 100 corner to hold its widest
// line and its last one, with room round them; it stays within the view.
struct Radar::TargetBox {
	// A text of the box, drawn centred on the box's cx at height y.
	struct Line {
		Typerra* font;
		int slot;
		std::string text;
		int y;
	};
	SDL_Rect box;
	int cx, cy;
	// The target's current picture, then its base picture; null when not asked for.
	SDL_Surface* pictures[2];
	std::vector<Line> lines;
};

Radar::TargetBox Radar::targetBox(const SDL_Rect& view) const
{
	const int smallest = 100, room = 6;
	TargetBox b;
	// Pictures are centred 50 px below the view's top, the middle of the smallest box.
	b.cy = view.y + smallest / 2;
	FightingObject* t = currentTarget;
	// infoFlags bits: 1 current picture, 2 base picture, 4 name, 16 weapon names, 32 and 64
	// distance. The default 125 sets every one of these but 2.
	b.pictures[0] = t && hasFlag(infoFlags, 1) ? t->getImage() : nullptr;
	b.pictures[1] = t && hasFlag(infoFlags, 2) ? t->getBaseImage() : nullptr;
	// Texts start 5 px under the view's top, or 5 px under the last picture taken, so the base
	// picture sets the start when both show.
	int line = view.y + 5, widest = 0;
	for (SDL_Surface* pic : b.pictures)
		if (pic) {
			line = b.cy + pic->h / 2 + 5;
			widest = std::max(widest, pic->w);
		}
	// Each line takes the current height and moves it down by its step: 25 after the name, 20
	// after a weapon, 0 after the distance.
	auto add = [&](Typerra& font, int slot, const std::string& text, int step) {
		b.lines.push_back({&font, slot, text, line});
		widest = std::max(widest, font.textWidth(text.c_str()));
		line += step;
	};
	if (t && hasFlag(infoFlags, 4))
		add(RB14Font, NameText, t->getName(), 25);
	if (t && hasFlag(infoFlags, 16))
		for (int k = 1; k <= 2; ++k)
			if (WeaponBase* w = t->getWeapon(k))
				add(BC14Font, k == 1 ? Weapon1Text : Weapon2Text, (k == 1 ? "W1: " : "W2: ") + w->name, 20);
	char distance[64];
	// From the distance of the last display scan; with no target found that is the range.
	std::snprintf(distance, sizeof distance, "Dist: %.0f", qsqrt(targetDistSq));
	// Bit 64 draws the distance once more in the same place.
	for (unsigned bit : {32u, 64u})
		if (t && hasFlag(infoFlags, bit))
			add(BC14Font, DistanceText, distance, 0);
	int bottom = view.y + smallest;
	if (!b.lines.empty())
		bottom = std::max(bottom, b.lines.back().y + b.lines.back().font->textHeight("") + room);
	// The widest line plus 6 px each side: 150 px of text gives 162, less than 100 gives 100, and
	// never more than the view's width less 1.
	const int w = std::min(std::max(smallest, widest + 2 * room), int(view.w) - 1);
	// Right-aligned to the view's right edge.
	b.box = {Sint16(view.x + view.w - w), Sint16(view.y), Uint16(w), Uint16(bottom - view.y)};
	b.cx = b.box.x + w / 2;
	return b;
}

SDL_Rect Radar::targetInfoBox(const SDL_Rect& view) const
{
	return targetBox(view).box;
}

void Radar::drawTargetInfo(SDL_Rect view)
{
	// With no flags set nothing is drawn, not even the tint.
	if (infoFlags == 0)
		return;
	const TargetBox b = targetBox(view);
	const Sint16 x1 = b.box.x, y1 = b.box.y, x2 = Sint16(b.box.x + b.box.w), y2 = Sint16(b.box.y + b.box.h);
	if (!currentTarget) {
		// Nothing to read: only the box's faint tint.
		QLO_RectFilledBlend(screen, x1, y1, x2, y2, boxColour, 64);
		return;
	}
	// A pale ground under the box's own tint, so that the target's texts read
	// over a bright planet as over empty space.
	QLO_RectFilledBlendTwice(screen, x1, y1, x2, y2, 0xFFFFFF, 220, boxColour, 64);
	for (SDL_Surface* pic : b.pictures)
		if (pic)
			DrawIMG(pic, b.cx - pic->w / 2, b.cy - pic->h / 2);
	// Each text is drawn under this radar and its slot, so each slot keeps its own rendering.
	for (const TargetBox::Line& l : b.lines)
		drawBoxText(this, l.slot, *l.font, b.cx, l.y, l.text);
}
