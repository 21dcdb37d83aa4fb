/*
 * Specials that move their owner the moment the button is pressed; each buttonDown does nothing
 * when useOnce refuses. GhostTrail keeps slots copies of the owner's image. startTrail opens a
 * window of trailLength ms; inside it, comp takes a copy every ghostStep ms and darkens all stored
 * copies with the shade. draw shows each copy for ghostShown ms at the position where it was
 * taken. Dash and Vorlash differ in how they build the shade and aim the boost.
 */
#include "components/MovementSpecials.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"

namespace {

const float degreesPerRadian = 57.29578f;

// The shade's colour: black at alpha 85.
const Uint8 shadeAlpha = 85;

// A copy is taken every so many ms while the trail runs, and shown for so long.
const int ghostStep = 100;
const int ghostShown = 700;
const int trailLength = 2000;

// A trailStart of 0 means no trail is running.
int clockMs()
{
	return (int)env.clock;
}

} // namespace

Reverse::Reverse(const SpecialDef& def) : Special(def)
{
	setTexts("The Reverse Special instantly reverses your ship's velocity.", false);
	addStrengthKeys("Speed Change", nullptr);
}

void Reverse::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, true))
		return;
	// For example, strength 2 turns velocity v into v - 2v = -v, and strength 1 stops the ship.
	float change = -effectStrength.get();
	owner->vx += change * owner->vx;
	owner->vy += change * owner->vy;
}

Flip::Flip(const SpecialDef& def) : Special(def)
{
	setTexts("The Flip Special instantly reverses your ship's direction.", false);
}

void Flip::buttonDown(FightingObject* owner, CObject*)
{
	if (useOnce(owner, true))
		owner->addDirection(180);
}

Teleport::Teleport(const SpecialDef& def) : Special(def)
{
	setTexts("The Teleport Special causes your ship to vanish and reappear at a random place.", false);
	addStrengthKeys("Max Range", "Percent Shield saved");
}

void Teleport::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, true))
		return;
	// Below a range of 1 there is nowhere to go, but the jump still costs the shields.
	int range = (int)effectStrength.get();
	// Keeps rand() % range from dividing by zero. The jump adds 0 to range-1 on each axis, so it
	// only ever moves toward larger x and y.
	if (range >= 1) {
		owner->x += (float)(std::rand() % range);
		owner->y += (float)(std::rand() % range);
	}
	// For example, an effectStrength2 of 0.5 halves the shields.
	owner->setShields(owner->getShields() * effectStrength2.get());
	owner->stallShieldGen();
}

Ambush::Ambush(const SpecialDef& def) : Special(def)
{
	setTexts("The Ambush Special causes your ship to vanish and reappear behind your targetted enemy.", false);
	addStrengthKeys("Range", nullptr);
}

void Ambush::buttonDown(FightingObject* owner, CObject* target)
{
	if (!target || !useOnce(owner, true))
		return;
	float a;
	// Against a fighter, the angle is the enemy's heading plus a random 0 to 359 degrees, and the
	// owner is turned to -a. Otherwise the owner lands beyond the target, on the line from the
	// owner through it.
	if (FightingObject* enemy = asFighter(target)) {
		a = enemy->getDirection() + (float)(std::rand() % 360);
		owner->setDirection(-a);
	} else {
		a = std::atan2(target->y - owner->y, target->x - owner->x) * degreesPerRadian;
	}
	float range = effectStrength.get();
	owner->x = target->x + range * std::cos(a / degreesPerRadian);
	owner->y = target->y + range * std::sin(a / degreesPerRadian);
	owner->setShields(0);
	owner->stallShieldGen();
}

GhostTrail::GhostTrail(const SpecialDef& def) : Special(def) {}

GhostTrail::~GhostTrail()
{
	emptySlots();
	freeShade();
}

void GhostTrail::freeShade()
{
	SDL_FreeSurface(shade);
	shade = nullptr;
}

void GhostTrail::emptySlots()
{
	// SDL_FreeSurface ignores null, so empty slots are safe to pass.
	for (int i = 0; i < slots; ++i) {
		SDL_FreeSurface(ghostImages[i]);
		ghostImages[i] = nullptr;
		ghostTimes[i] = 0;
	}
	trailStart = 0;
	lastGhost = 0;
}

void GhostTrail::reset(FightingObject* owner)
{
	emptySlots();
	// The ghost copies are cleared before the base reset runs.
	Special::reset(owner);
}

void GhostTrail::end(FightingObject* owner)
{
	reset(owner);
}

void GhostTrail::startTrail()
{
	trailStart = lastGhost = clockMs();
}

void GhostTrail::takeGhost(FightingObject* owner, int now)
{
	SDL_Surface* picture = owner->getImage();
	if (!picture)
		return;
	for (int i = 0; i < slots; ++i) {
		// The first slot whose copy has been shown for its full ghostShown ms is reused; if every
		// slot is still showing, this step takes no copy.
		if (now - ghostTimes[i] < ghostShown)
			continue;
		ghostTimes[i] = now;
		ghostX[i] = (int)owner->x;
		ghostY[i] = (int)owner->y;
		SDL_FreeSurface(ghostImages[i]);
		ghostImages[i] = QLO_CopySurface(picture);
		return;
	}
}

void GhostTrail::comp(FightingObject* owner)
{
	Special::comp(owner);
	int now = clockMs();
	// The trail closes trailLength ms after it starts: a start at 5000 ends at 7000.
	if (trailStart > 0 && now - trailStart >= trailLength)
		trailStart = lastGhost = 0;
	if (trailStart <= 0 || now - lastGhost < ghostStep)
		return;
	takeGhost(owner, now);
	// Every stored copy, including the one just taken, gets the shade blitted at its top-left, so
	// older copies grow darker at each step of the trail.
	for (SDL_Surface* ghost : ghostImages) {
		if (!ghost || !shade)
			continue;
		SDL_Rect at = {0, 0, 0, 0};
		SDL_BlitSurface(shade, nullptr, ghost, &at);
	}
	lastGhost = now;
}

void GhostTrail::draw(FightingObject*, int view)
{
	int now = clockMs();
	const SDL_Rect& area = env.views[view];
	for (int i = 0; i < slots; ++i) {
		SDL_Surface* ghost = ghostImages[i];
		// Expired copies are hidden but stay allocated until their slot is reused or emptied.
		if (!ghost || now - ghostTimes[i] > ghostShown)
			continue;
		int x, y;
		getViewPos((float)ghostX[i], (float)ghostY[i], area.x, area.y, view, x, y);
		// Draws the copy centred on the recorded position.
		QLO_Draw(ghost, screen, toSint16(x - ghost->w / 2), toSint16(y - ghost->h / 2));
	}
}

Dash::Dash(const SpecialDef& def) : GhostTrail(def)
{
	setTexts("The Dash Special instantly boosts your ship's velocity.", false);
	// If creation fails, shade stays null and comp skips the darkening.
	shade = QLO_CreateSurface32(SDL_SWSURFACE, shadeSize, shadeSize);
	if (shade)
		QLO_Fill(shade, SDL_MapRGBA(shade->format, 0, 0, 0, shadeAlpha));
	addStrengthKeys("Speed Boost", nullptr);
}

void Dash::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, true))
		return;
	// Converts the heading from degrees to radians.
	double heading = owner->getDirection() / 57.29577951308232;
	double boost = effectStrength.get();
	owner->vx = (float)(owner->vx + boost * std::cos(heading));
	owner->vy = (float)(owner->vy + boost * std::sin(heading));
	startTrail();
}

Vorlash::Vorlash(const SpecialDef& def) : GhostTrail(def)
{
	setTexts("The Vorlash Special sends your ship directly toward your enemy.", false);
	for (int i = 0; i < shadeSize * shadeSize; ++i) {
		Uint8* pixel = shadePixels + 4 * i;
		pixel[0] = pixel[1] = pixel[2] = 0;
		pixel[3] = shadeAlpha;
	}
	// The surface is built over shadePixels, so ~Vorlash frees it before the base destructor runs.
	shade = QLO_CreateSurfaceFrom(shadePixels, shadeSize, shadeSize, &U32_Format);
	addStrengthKeys("Speed Boost", nullptr);
}

Vorlash::~Vorlash()
{
	freeShade();
}

void Vorlash::buttonDown(FightingObject* owner, CObject* target)
{
	if (!target || !useOnce(owner, true))
		return;
	// Aims at where the target will be after lead, by its current velocity.
	float aimX = target->x + lead * target->vx;
	float aimY = target->y + lead * target->vy;
	getRelativePosf(aimX, aimY, owner->x, owner->y);
	// Subtracting the owner's own drift over lead lets the boost correct for the owner's current
	// velocity as well; the angle is used in radians.
	float a = getAngle(aimX - owner->x - lead * owner->vx, aimY - owner->y - lead * owner->vy);
	float boost = effectStrength.get();
	owner->vx += boost * std::cos(a);
	owner->vy += boost * std::sin(a);
	startTrail();
}
