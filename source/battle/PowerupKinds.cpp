/*
 * Defines every power-up kind in one table, indexed by PowerupKindId and checked when compiled,
 * together with the classes behind it. newPowerup builds a kind through its row's factory. An
 * attached power-up replaces the ship's current one at pick-up, runs begin, follows its holder
 * every frame and undoes its effect in reset. A timed one also calls during each frame until its
 * duration has passed. An instant one grants its effect at pick-up without taking the ship's slot.
 * The statistic raises store the values they change, with -1 meaning none, so reset only undoes
 * what begin did.
 */
#include "battle/PowerupKinds.h"

#include <cmath>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "media/core/Helpers.h"
#include "media/core/KindTable.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/Quillo.h"
#include "media/draw/SurfaceHelpers.h"
#include "weapons/RebelMissileFactory.h"
#include "weapons/WeaponBase.h"

namespace {

// One factory per class, so that a table row can hold a plain function pointer that builds its
// kind.
template <class T>
Powerup* make(float x, float y, float vx, float vy)
{
	return new T(x, y, vx, vy);
}

constexpr bool sharesOverlap(const PowerupKind& a, const PowerupKind& b)
{
	// Roll shares are half-open ranges: shares 0 to 4 and 4 to 8 do not overlap, because the test
	// 4 < 4 fails.
	return a.rollFrom < b.rollTo && b.rollFrom < a.rollTo;
}

constexpr bool samePictureId(const PowerupKind& a, const PowerupKind& b)
{
	return a.picture.id == b.picture.id;
}

template <size_t N>
constexpr bool sharesWithinTheChance(const PowerupKind (&kinds)[N])
{
	for (const PowerupKind& kind : kinds) {
		// A row whose from equals its to passes this check, as an empty share.
		if (kind.rollFrom < 0 || kind.rollFrom > kind.rollTo || kind.rollTo > 100)
			return false;
	}
	return true;
}

} // namespace

// Row order must follow PowerupKindId, because newPowerup and powerupPicture index the table by
// id. Taken together, the shares cover 0 to 100 without a gap, and credits take 66 of them.
constexpr PowerupKind powerupKinds[] = {
	// id, colour, duration (ms), share of the drop roll (percent), picture and its registry id, class
	{PU_POWER, 255, 0, 0, 10000, 0, 4, {"pics/powerups/ppower.png", 18}, make<PPower>},
	{PU_DEFENSE, 128, 0, 160, 10000, 4, 8, {"pics/powerups/pdefense.png", 19}, make<PDefense>},
	{PU_SPEED, 255, 128, 0, 10000, 8, 12, {"pics/powerups/pspeed.png", 20}, make<PSpeed>},
	{PU_RANGE, 255, 128, 255, 10000, 12, 16, {"pics/powerups/prange.png", 21}, make<PRange>},
	{PU_ENERGY, 0, 255, 0, 10000, 24, 28, {"pics/powerups/penergy.png", 22}, make<PEnergy>},
	{PU_SHIELD, 0, 0, 255, 0, 16, 20, {"pics/powerups/pshield.png", 23}, make<PShield>},
	{PU_STEALTH, 64, 128, 255, 10000, 20, 24, {"pics/powerups/pcooling.png", 24}, make<PStealth>},
	{PU_DASH, 255, 255, 255, 11000, 32, 34, {"pics/powerups/pdash.png", 25}, make<PDash>},
	{PU_LAUNCH, 192, 192, 192, 0, 28, 32, {"pics/powerups/plaunch.png", 26}, make<PLaunch>},
	{PU_CREDITS, 255, 255, 0, 0, 34, 100, {"pics/powerups/pcredits.png", 27}, make<PCredits>},
};
static_assert(rowsInIdOrder(powerupKinds), "a power-up row out of the order of PowerupKindId, or one missing");
static_assert(distinctRows(powerupKinds, samePictureId), "two power-up kinds share a picture id");
static_assert(distinctRows(powerupKinds, sharesOverlap), "two power-up kinds share a part of the drop roll");
static_assert(sharesWithinTheChance(powerupKinds), "a power-up kind's share of the drop roll lies outside 0 to 100");

namespace {

const double degreesPerRadian = 57.29578;
// Alpha of the disc over the holder.
const Uint8 discAlpha = 150;
// The dash lasts this long; its power-up stays until the kind's duration.
const int dashMs = 10000;
// Pixels per second along the heading (a speed, not a factor).
const double dashSpeed = 1.2;
// The temporary top speed set for the dash, undone by reset.
const float dashTopSpeed = 100;
const char* const missilePicturePath = "pics/projectiles/rmp.png";
const int launchCount = 5;
const int launchDamage = 150;
const int launchRange = 1000;
// The launcher's missiles leave at 0.2 px/ms. A projectile's speed is in
// px/s and gives its life as range / speed, so they get 200 px/s and live
// 5 s rather than for the rest of the battle.
const float launchSpeed = 0.2f * 1000;

Uint32 kindColor(const PowerupKind& kind)
{
	return SDL_MapRGB(RGB_getFormat(), kind.r, kind.g, kind.b);
}

// The statistic of each weapon present, raised by half; its normal value
// goes into the weapon's old value.
void raiseWeapons(FightingObject* holder, Upgradable<int> WeaponBase::*stat, int& old1, int& old2)
{
	int* olds[] = {&old1, &old2};
	// Only slots 1 and 2 are raised, and a missing weapon leaves its old value as it was. For
	// example, damage 40 becomes 60 for the hold, and 40 is stored.
	for (int n = 1; n <= 2; ++n) {
		WeaponBase* weapon = holder->getWeapon(n);
		if (!weapon)
			continue;
		Upgradable<int>& s = weapon->*stat;
		*olds[n - 1] = s.get();
		s.setTemp((int)(*olds[n - 1] * 1.5));
	}
}

// Ends the raise of each weapon present that was raised.
void restoreWeapons(FightingObject* holder, Upgradable<int> WeaponBase::*stat, int& old1, int& old2)
{
	int* olds[] = {&old1, &old2};
	for (int n = 1; n <= 2; ++n) {
		WeaponBase* weapon = holder->getWeapon(n);
		// A negative old value marks a slot that was not raised. Setting -1 afterwards makes a
		// second reset leave that slot alone.
		if (!weapon || *olds[n - 1] < 0)
			continue;
		(weapon->*stat).reset();
		*olds[n - 1] = -1;
	}
}

void raiseByHalf(Upgradable<float>& stat, float& old)
{
	old = stat.get();
	// For example, power 200 becomes 300, and 200 is stored.
	stat.setTemp(old * 1.5f);
}

void lowerByHalfOld(Upgradable<float>& stat, float old)
{
	// Takes off half of the stored value: 300 - 200/2 gives back 200.
	stat.setTemp(stat.get() - old / 2);
}

} // namespace

Powerup* newPowerup(PowerupKindId id, float x, float y, float vx, float vy)
{
	// id must be a valid PowerupKindId, since the index is not checked against the table.
	return powerupKinds[id].make(x, y, vx, vy);
}

KindPicture powerupPicture(int kind)
{
	return powerupKinds[kind].picture;
}

AttachedPowerup::AttachedPowerup(const PowerupKind& kind, float x, float y, float vx, float vy)
	: Powerup(kind.id, x, y, vx, vy)
{
	color = kindColor(kind);
}

void AttachedPowerup::start(FightingObject* ship)
{
	markPickedUp();
	// The old power-up's effect is undone and the old power-up deleted before this one takes the
	// slot, so their effects do not stack.
	if (Powerup* old = ship->getPowerup()) {
		old->reset(ship);
		delete old;
	}
	ship->setPowerup(this);
	leaveFreeList();
	// begin runs last, once the ship already holds this power-up.
	begin(ship);
}

void AttachedPowerup::follow(FightingObject* holder)
{
	x = holder->x;
	y = holder->y;
}

void AttachedPowerup::drawDisc(int view)
{
	setClip(env.views[view]);
	int sx, sy;
	heldScreenPos(view, sx, sy);
	QLO_CircleFilledBlend(screen, toSint16(sx), toSint16(sy), (float)(int)radius, color, discAlpha);
	restoreClip();
}

TimedPowerup::TimedPowerup(const PowerupKind& kind, float x, float y, float vx, float vy)
	: AttachedPowerup(kind, x, y, vx, vy), durationMs(kind.durationMs)
{}

void TimedPowerup::comp(FightingObject* holder)
{
	follow(holder);
	// The effect ends on the first frame past the duration: with 10000 ms, a frame at 10001 ms
	// resets. Clearing held then marks the power-up as spent for its holder.
	if (runningMs() > durationMs) {
		reset(holder);
		held = false;
		return;
	}
	// during runs only while the effect lasts, after the power-up has moved onto its holder.
	during(holder);
}

void TimedPowerup::draw(int view)
{
	if (discShown())
		drawDisc(view);
}

int TimedPowerup::runningMs() const
{
	// Milliseconds since the pick-up, counted from the startTime set by markPickedUp.
	return (int)(env.clock - startTime);
}

InstantPowerup::InstantPowerup(const PowerupKind& kind, float x, float y, float vx, float vy)
	: Powerup(kind.id, x, y, vx, vy)
{
	color = kindColor(kind);
}

void InstantPowerup::start(FightingObject* ship)
{
	markPickedUp();
	// Leaves the free list without taking the ship's slot; the two ripples mark the grant.
	leaveFreeList();
	grant(ship);
	addRipple(200, 0.7f);
	addRipple(300, 0.5f);
}

void PPower::begin(FightingObject* holder)
{
	raiseWeapons(holder, &WeaponBase::damage, oldDamage1, oldDamage2);
}

void PPower::reset(FightingObject* holder)
{
	restoreWeapons(holder, &WeaponBase::damage, oldDamage1, oldDamage2);
}

void PRange::begin(FightingObject* holder)
{
	raiseWeapons(holder, &WeaponBase::range, oldRange1, oldRange2);
}

void PRange::reset(FightingObject* holder)
{
	restoreWeapons(holder, &WeaponBase::range, oldRange1, oldRange2);
}

void PSpeed::begin(FightingObject* holder)
{
	// -1 marks each value as not raised, so reset skips any part the ship lacked at pick-up.
	oldPower = oldTopSpeed = oldFwdPow = oldBckPow = oldSidePow = -1;
	if (Engine* engine = holder->getEngine()) {
		raiseByHalf(engine->power, oldPower);
		raiseByHalf(engine->topSpeed, oldTopSpeed);
	}
	if (Boosters* boosters = holder->getBoosters()) {
		raiseByHalf(boosters->fwdPow, oldFwdPow);
		raiseByHalf(boosters->bckPow, oldBckPow);
		raiseByHalf(boosters->sidePow, oldSidePow);
	}
}

void PSpeed::reset(FightingObject* holder)
{
	Engine* engine = holder->getEngine();
	// Each part is lowered only when begin raised it. All old values go back to -1, so a repeated
	// reset changes nothing.
	if (engine && oldPower != -1) {
		lowerByHalfOld(engine->power, oldPower);
		lowerByHalfOld(engine->topSpeed, oldTopSpeed);
	}
	Boosters* boosters = holder->getBoosters();
	if (boosters && oldFwdPow != -1 && oldBckPow != -1 && oldSidePow != -1) {
		lowerByHalfOld(boosters->fwdPow, oldFwdPow);
		lowerByHalfOld(boosters->bckPow, oldBckPow);
		lowerByHalfOld(boosters->sidePow, oldSidePow);
	}
	oldPower = oldTopSpeed = oldFwdPow = oldBckPow = oldSidePow = -1;
}

void PEnergy::during(FightingObject* holder)
{
	// Energy is refilled by the full maximum on every frame of the duration.
	holder->addEnergy(holder->getMaxEnergy());
}

void PShield::grant(FightingObject* ship)
{
	if (ShieldGen* generator = ship->getShieldGen())
		ship->setShields((float)generator->shieldMax.get());
}

void PStealth::during(FightingObject* holder)
{
	// Charge is held at 100 each frame; a ship without stealth is left unchanged.
	if (Stealth* stealth = holder->getStealth())
		stealth->stealthCharge = 100;
}

void PDash::begin(FightingObject* holder)
{
	// The engine's top speed is replaced by a fixed value, not raised, for the whole hold.
	if (Engine* engine = holder->getEngine())
		engine->topSpeed.setTemp(dashTopSpeed);
}

void PDash::during(FightingObject* holder)
{
	// The dash ends at 10000 ms while the kind's duration is 11000. For the last second the raised
	// top speed stays, but the velocity is no longer overwritten.
	if (runningMs() >= dashMs)
		return;
	double h = holder->getDirection() / degreesPerRadian;
	// The velocity is set from the heading each frame, not added to, so the ship moves where it
	// points whatever its earlier motion was.
	holder->vx = (float)(std::cos(h) * dashSpeed);
	holder->vy = (float)(std::sin(h) * dashSpeed);
}

void PDash::reset(FightingObject* holder)
{
	if (Engine* engine = holder->getEngine())
		engine->topSpeed.reset();
}

bool PDash::discShown()
{
	// The disc shows only while the dash runs.
	return runningMs() < dashMs;
}

PLaunch::PLaunch() : PLaunch(0, 0, 0, 0) {}

PLaunch::PLaunch(float x, float y, float vx, float vy) : KindPowerup(x, y, vx, vy)
{
	// Loads the missile picture through the image handler; the destructor gives it back only when
	// the load succeeded.
	missilePicture = images.load(missilePicturePath);
}

PLaunch::~PLaunch()
{
	if (missilePicture)
		images.done(missilePicturePath, 0);
}

void PLaunch::comp(FightingObject* holder)
{
	// No time limit applies: the power-up follows the holder until use fires it.
	follow(holder);
}

void PLaunch::draw(int view)
{
	setClip(env.views[view]);
	int sx, sy;
	heldScreenPos(view, sx, sy);
	if (missilePicture) {
		double d = env.playerShips[view]->getDirection();
		double side = (d + 90) / degreesPerRadian;
		for (int k = 0; k < launchCount; ++k) {
			// For k = 0 to 4 the headings are d-90, d-45, d, d+45 and d+90, the same fan that use
			// sends the missiles out in.
			double h = (d - 90) + 45 * k;
			SDL_Surface* copy = QLO_Rotate(missilePicture, (float)h);
			if (!copy)
				continue;
			SDL_SetColorKey(copy, SDL_SRCCOLORKEY, SDL_MapRGB(copy->format, 0, 0, 0));
			// u runs from -0.5 to 0.5 and spreads the pictures across the ship's side.
			double u = k / 4.0 - 0.5;
			double along = h / degreesPerRadian;
			double px = sx + u * 5 * std::cos(side) + ((k / 4.0) * std::cos(along) - 0.5) * 5;
			double py = sy + u * 5 * std::sin(side) + ((k / 4.0) * std::sin(along) - 0.5) * 5;
			DrawIMG(copy, (int)px - copy->w / 2, (int)py - copy->h / 2);
			// The rotated copy is made and freed anew for every picture on every frame.
			SDL_FreeSurface(copy);
		}
	}
	restoreClip();
}

bool PLaunch::use(FightingObject* holder, CObject* target)
{
	double d = holder->getDirection();
	double a = (d + 90) / degreesPerRadian;
	for (int k = 0; k < launchCount; ++k) {
		// Missiles start 5 px apart along the ship's side; k = 0 starts at the holder's position
		// less 2.5 on each axis.
		float mx = (float)((x + 5 * k * std::cos(a)) - 2.5);
		float my = (float)((y + 5 * k * std::sin(a)) - 2.5);
		double h = (d - 90) + 45 * k;
		// spread runs -0.2, -0.1, 0, 0.1 and 0.2: each missile gets the holder's velocity plus
		// that much along its own heading.
		double spread = (k / 4.0 - 0.5) * 0.4;
		float mvx = (float)(holder->vx + spread * std::cos(h / degreesPerRadian));
		float mvy = (float)(holder->vy + spread * std::sin(h / degreesPerRadian));
		env.projectiles->add(
			newRebelMissile(mx, my, mvx, mvy, (float)h, holder, target, launchDamage, launchRange, launchSpeed));
	}
	// One volley spends the power-up: held is cleared and true returned, so the ship deletes it.
	held = false;
	return true;
}

void PCredits::grant(FightingObject* ship)
{
	// Added to the ship's credits once, at pick-up.
	ship->credits += (float)amount;
}
