/*
 * Implements four specials that change how a fighter looks or how heavy it is. Mirage draws ghost
 * copies around the fighter, Illusion turns its picture, ColorSwap cycles it through tinted
 * copies, and Massive adds mass with a tinted look. Mirage and Illusion switch on through
 * switchOn, which charges the first frame, and then pay in comp while they are on. Illusion,
 * ColorSwap and Massive free the pictures they made on reset and in their destructors, and their
 * getAppearance methods give NULL when the normal picture should be drawn.
 */
#include "components/AppearanceSpecials.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/StatusMarks.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/SurfaceHelpers.h"

namespace {

// A toggle's press that pays its first frame: a running effect goes off with
// the cooldown started (false); a stopped one goes on when ready and the
// owner has energyUsage x dt, which it is charged (true).
bool switchOn(Special& s, FightingObject* owner)
{
	if (s.active) {
		s.active = false;
		// Switching off starts the cooldown and returns false, so the caller does no switch-on
		// work.
		s.cooldown = 1;
		return false;
	}
	// One frame's price: an energyUsage of 10 at dt = 0.02 costs 0.2 energy, which the owner must
	// already hold.
	float price = s.energyUsage.get() * env.dt;
	if (!s.ready() || owner->getEnergy() < price)
		return false;
	owner->addEnergy(-price);
	s.active = true;
	return true;
}

// A copy of the picture with every colour moved most of the way to the pixel value colour.
SDL_Surface* tintedCopy(SDL_Surface* picture, Uint32 colour)
{
	SDL_Surface* copy = copySurface(picture);
	migrateColor(copy, colour, 5.0f, true, false);
	return copy;
}

} // namespace

Mirage::Mirage(const SpecialDef& def) : Special(def)
{
	setTexts("The Mirage Special creates several random ghost ships around you to confuse your enemies.", false);
	addStrengthKeys("Number of Mirages", nullptr);
}

void Mirage::reset(FightingObject* owner)
{
	Special::reset(owner);
	// Strength rounds to the nearest count and negatives give none: 2.6 gives 3. The offset
	// vectors are sized to match, which keeps buttonDown and draw within bounds.
	int count = (int)(effectStrength.get() + 0.5f);
	mirageCount = count > 0 ? count : 0;
	offsetX.assign(mirageCount, 0);
	offsetY.assign(mirageCount, 0);
}

void Mirage::end(FightingObject* owner)
{
	Special::reset(owner);
}

void Mirage::buttonDown(FightingObject* owner, CObject*)
{
	if (!switchOn(*this, owner))
		return;
	for (int i = 0; i < mirageCount; ++i) {
		// Each switch-on places every ghost anew, -300 to 299 from the owner on each axis.
		offsetX[i] = (float)(std::rand() % 600 - 300);
		offsetY[i] = (float)(std::rand() % 600 - 300);
	}
}

void Mirage::comp(FightingObject* owner)
{
	Special::comp(owner);
	if (active)
		payWhileOn(owner);
}

void Mirage::draw(FightingObject* owner, int view)
{
	SDL_Surface* picture = owner->getImage();
	if (!active || !picture)
		return;
	// In the owner's own view the ghosts go without bars and name.
	bool marks = viewShip(view) != owner;
	const SDL_Rect& area = env.views[view];
	for (int i = 0; i < mirageCount; ++i) {
		int x, y;
		getViewPos((float)(int)owner->x + offsetX[i], (float)(int)owner->y + offsetY[i], area.x, area.y, view, x, y);
		QLO_Draw(picture, screen, toSint16(x - picture->w / 2), toSint16(y - picture->h / 2));
		if (!marks)
			continue;
		if (owner->getHull())
			drawStatusBars(x, y, owner->getHull(), owner->getShieldGen(), owner->getShields());
		drawStatusName(x, y, picture->h, owner->getName());
	}
}

Illusion::Illusion(const SpecialDef& def) : Special(def)
{
	setTexts("The Illusion Special causes your ship to appear differently than it should in order to confuse your "
			 "enemies.",
		false);
}

Illusion::~Illusion()
{
	freeRotated();
}

void Illusion::freeRotated()
{
	SDL_FreeSurface(rotatedImage);
	rotatedImage = nullptr;
}

void Illusion::reset(FightingObject* fighter)
{
	owner = fighter;
	freeRotated();
	Special::reset(fighter);
}

void Illusion::end(FightingObject* fighter)
{
	Special::reset(fighter);
}

void Illusion::buttonDown(FightingObject* fighter, CObject*)
{
	// owner is set only by reset, so a press before any reset names this fighter first.
	if (!owner)
		reset(fighter);
	if (!switchOn(*this, fighter))
		return;
	baseImage = owner->getBaseImage();
	rotation = 0;
	startHeading = fighter->getDirection();
	// The mode cycles 0, 1, 2, 0 on each switch-on. Mode 0 spins the picture by 7 a frame, mode 2
	// sways it with a sine of the clock, and mode 1 keeps the rotation at 0.
	mode = mode + 1 > 2 ? 0 : mode + 1;
}

void Illusion::comp(FightingObject* fighter)
{
	Special::comp(fighter);
	if (!active)
		return;
	if (mode == 0)
		rotation += 7;
	else if (mode == 2)
		rotation = (float)(rotation + 9 * std::sin(env.clock / 1000));
	// The previous frame's picture is freed and a new one is made every frame. The fighter's turn
	// since switch-on is taken off, so the picture does not follow the real heading. Example: a
	// rotation of 14 after a turn of 20 gives (int)(14 - 20) = -6.
	freeRotated();
	float turn = (float)(int)(rotation - (fighter->getDirection() - startHeading));
	rotatedImage = QLO_Rotate(baseImage, turn, 0);
	payWhileOn(fighter);
}

SDL_Surface* Illusion::getAppearance()
{
	return active ? rotatedImage : nullptr;
}

ColorSwap::ColorSwap(const SpecialDef& def) : Special(def)
{
	setTexts("The ColorSwap Special changes your ship's color.", false);
}

ColorSwap::~ColorSwap()
{
	freeCopies();
}

void ColorSwap::freeCopies()
{
	for (SDL_Surface*& copy : tintedCopies) {
		SDL_FreeSurface(copy);
		copy = nullptr;
	}
}

void ColorSwap::reset(FightingObject* fighter)
{
	static const Uint8 tint[tints][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}};
	owner = fighter;
	freeCopies();
	SDL_Surface* base = fighter->getBaseImage();
	for (int i = 0; i < tints; ++i)
		if (base)
			tintedCopies[i] = tintedCopy(base, SDL_MapRGB(base->format, tint[i][0], tint[i][1], tint[i][2]));
	baseImage = currentImage = base;
	Special::reset(fighter);
}

void ColorSwap::end(FightingObject* fighter)
{
	Special::reset(fighter);
}

void ColorSwap::buttonDown(FightingObject* fighter, CObject*)
{
	if (!owner)
		reset(fighter);
	if (!useOnce(fighter, true))
		return;
	SDL_Surface* cycle[tints + 1] = {baseImage, tintedCopies[0], tintedCopies[1], tintedCopies[2]};
	int at = 0;
	// The search stops at the last tint, so both that tint and a picture not in the cycle lead
	// back to the base; from the base, the next picture is the first tint.
	while (at < tints && cycle[at] != currentImage)
		++at;
	currentImage = cycle[(at + 1) % (tints + 1)];
}

SDL_Surface* ColorSwap::getAppearance()
{
	return currentImage != baseImage ? currentImage : nullptr;
}

Massive::Massive(const SpecialDef& def) : Special(def)
{
	setTexts("The Massive Special grants a large amount of temporary mass to your ship.", false);
	addStrengthKeys("Extra Mass", nullptr);
}

Massive::~Massive()
{
	SDL_FreeSurface(tintedImage);
}

void Massive::dropMass()
{
	active = false;
	// Puts back the mass saved at activation; owner must be set.
	owner->mass = savedMass;
}

void Massive::reset(FightingObject* fighter)
{
	// The extra mass goes back off the fighter that carries it before another is named.
	if (active)
		dropMass();
	owner = fighter;
	SDL_FreeSurface(tintedImage);
	tintedImage = fighter->getBaseImage() ? tintedCopy(fighter->getBaseImage(), 0xaaaa) : nullptr;
	Special::reset(fighter);
}

void Massive::end(FightingObject*)
{
	if (active)
		dropMass();
	// Unlike a release, ending leaves no cooldown.
	cooldown = 0;
}

void Massive::buttonDown(FightingObject* fighter, CObject*)
{
	if (!owner)
		reset(fighter);
	if (active || !ready())
		return;
	active = true;
	// The earlier mass is saved so that release or end can put it back. A press while active
	// returns above, so the raised mass is never saved over it.
	savedMass = owner->mass;
	owner->mass = savedMass + effectStrength.get();
}

void Massive::buttonUp(FightingObject*, CObject*)
{
	if (!active)
		return;
	cooldown = 1;
	dropMass();
}

void Massive::comp(FightingObject* fighter)
{
	Special::comp(fighter);
	// When payWhileOn gives false the saved mass goes back, while active and the tinted look stay
	// until release.
	if (active && !payWhileOn(fighter))
		owner->mass = savedMass;
}

SDL_Surface* Massive::getAppearance()
{
	return active ? tintedImage : nullptr;
}
