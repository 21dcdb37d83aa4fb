/*
 * Gives the push and drain abilities their effect on what lies near the ship, and gives Magma its
 * damage over time. Each press first asks useOnce, and stops there when it refuses. Distances come
 * from offsetFrom, which takes the nearer way across the wrapped world. pushAll walks a list,
 * leaves out what its skip function picks and pushes the rest along the direction from the ship.
 * Rings of particles mark each use. Magma is a toggle instead: comp adds up damage every frame,
 * pays while on and deals it in whole points.
 */
#include "components/AreaSpecials.h"

#include <cmath>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/NearSearch.h"
#include "battle/Pixy.h"
#include "media/core/Helpers.h"
#include "weapons/Projectile.h"

namespace {

const Uint32 pushColour = 0x111199;
const Uint32 drainColour = 0x881166;
const Uint32 magmaColour = 0x990000;
// Squared reach of the drains (800 px) and of Deflect for junk and projectiles (500 px).
const float drainReach2 = 640000;
const float sideReach2 = 250000;
// A quarter turn in radians; Deflect adds it to the direction from the ship, so things are pushed
// around the ship instead of away from it.
const float quarterTurn = 1.5707964f;

// Where an object lies from the ship, in whole pixels, the nearer way around the wrapped world.
struct Offset {
	long long dx, dy;
};

// Moves o by one world size when it lies more than half a world from s. For example, with size
// 1000, half 500 and s 900, an o of 100 is below 400 and becomes 1100, an offset of 200 rather
// than -800.
int wrapNear(int o, int s, int half, int size)
{
	if (o < s - half)
		return o + size;
	if (o > s + half)
		return o - size;
	return o;
}

Offset offsetFrom(const CObject& ship, const CObject& o)
{
	// Positions are cut to whole pixels before wrapping.
	int sx = (int)ship.x, sy = (int)ship.y;
	int ox = wrapNear((int)o.x, sx, env.halfWidth, env.width);
	int oy = wrapNear((int)o.y, sy, env.halfHeight, env.height);
	return {(long long)ox - sx, (long long)oy - sy};
}

bool within(const Offset& d, float range2)
{
	// The squares are taken in long long, so large offsets do not overflow an int; the test is
	// strict, so a point exactly at the reach is out.
	return (float)(d.dx * d.dx + d.dy * d.dy) < range2;
}

bool near(const CObject& ship, const CObject& o, float range2)
{
	return within(offsetFrom(ship, o), range2);
}

// Adds strength / mass to the velocity along angle a, leaving the part across it.
// An object without mass cannot be pushed.
void push(CObject& o, float a, float strength)
{
	if (!(o.mass > 0))
		return;
	// Turns the velocity into a part along a and a part across it, adds to the first only, then
	// turns it back.
	float c = std::cos(a), s = std::sin(a);
	float u = o.vx * c + o.vy * s;
	float t = -o.vx * s + o.vy * c;
	u += strength / o.mass;
	o.vx = u * c - t * s;
	o.vy = u * s + t * c;
}

// n particles (40 or 20) flying out from m at the speed v.
void ring(const CObject& m, int n, float v, Uint32 colour)
{
	if (!env.pixies)
		return;
	// Whole degrees between particles: 40 particles are 9 degrees apart and 20 are 18.
	int step = 360 / n;
	for (int i = 0; i < n; ++i) {
		// Turns degrees into radians.
		float b = (float)(i * step) / 57.29578f;
		// Each particle keeps half of m's velocity and adds v outward.
		addPixy(env.pixies, m.x, m.y, m.vx / 2 + std::cos(b) * v, m.vy / 2 + std::sin(b) * v, colour, 500, false);
	}
}

// Pushes each element of list that skip passes over and that lies in range of
// the ship, along the direction from the ship turned by turn.
template <class T, class Skip>
void pushAll(List<T*>* list, const CObject& ship, float range2, float strength, float turn, Skip skip)
{
	// The offset is found once and used for both the range test and the push direction.
	walkList(list, [&](T* o) {
		if (skip(o))
			return;
		Offset d = offsetFrom(ship, *o);
		if (within(d, range2))
			push(*o, getAngle((float)d.dx, (float)d.dy) + turn, strength);
	});
}

float square(float range)
{
	return range * range;
}

auto otherThan(const FightingObject* owner)
{
	// The skip function is true for the owner itself, so the owner is never pushed.
	return [owner](const FightingObject* f) { return f == owner; };
}

auto shotOf(const FightingObject* owner)
{
	// Projectiles the owner fired are left alone.
	return [owner](const Projectile* p) { return p->owner == owner; };
}

auto noJunkSkipped()
{
	return [](const Junk*) { return false; };
}

} // namespace

ForceField::ForceField(const SpecialDef& def) : Special(def)
{
	setTexts("The ForceField Special pushes all nearby projectiles away from your ship.", true);
	addStrengthKeys("Push Strength", "Range");
}

void ForceField::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, false))
		return;
	ring(*owner, 40, 16, pushColour);
	// The Range strength is a distance, so it is squared to compare with squared offsets.
	pushAll(env.projectiles, *owner, square(effectStrength2.get()), effectStrength.get(), 0, shotOf(owner));
}

Repel::Repel(const SpecialDef& def) : Special(def)
{
	setTexts("The Repel Special pushes all nearby ships and space junk away from your ship.", true);
	addStrengthKeys("Push Strength", "Range");
}

void Repel::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, false))
		return;
	ring(*owner, 40, 16, pushColour);
	float range2 = square(effectStrength2.get());
	pushAll(env.fighters, *owner, range2, effectStrength.get(), 0, otherThan(owner));
	pushAll(env.junk, *owner, range2, effectStrength.get(), 0, noJunkSkipped());
}

Deflect::Deflect(const SpecialDef& def) : Special(def)
{
	setTexts("The Deflect Special pushes all nearby ships, space junk, and projectiles away from your ship.", true);
	addStrengthKeys("Push Strength", "Range");
}

void Deflect::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, false))
		return;
	ring(*owner, 40, 16, pushColour);
	float strength = effectStrength.get();
	pushAll(env.fighters, *owner, square(effectStrength2.get()), strength, quarterTurn, otherThan(owner));
	// Fighters use the Range strength, while junk and projectiles use the fixed 500 px reach.
	pushAll(env.junk, *owner, sideReach2, strength, quarterTurn, noJunkSkipped());
	pushAll(env.projectiles, *owner, sideReach2, strength, quarterTurn, shotOf(owner));
}

DrainAll::DrainAll(const SpecialDef& def) : Special(def)
{
	setTexts("The Drain All Special dissipates energy from nearby enemies.", false);
}

void DrainAll::buttonDown(FightingObject* owner, CObject*)
{
	if (!useOnce(owner, false))
		return;
	walkList(env.fighters, [owner](FightingObject* f) {
		// Leaves out the owner and anything 800 px or more away.
		if (f == owner || !near(*owner, *f, drainReach2))
			return;
		// A negative amount, a third of the victim's maximum energy.
		f->addEnergy(f->getMaxEnergy() * -0.33f);
		ring(*f, 20, 8, drainColour);
	});
}

Drain::Drain(const SpecialDef& def) : Special(def)
{
	setTexts("The Drain Special dissipates energy from your target.", false);
}

void Drain::buttonDown(FightingObject* owner, CObject* target)
{
	// Without a target nothing is used.
	if (!target || !useOnce(owner, false))
		return;
	// The ring shows and the use is spent even when the target is not a fighter or lies 800 px or
	// more away.
	ring(*target, 20, 8, drainColour);
	FightingObject* victim = asFighter(target);
	if (victim && near(*owner, *target, drainReach2))
		victim->addEnergy(victim->getMaxEnergy() * -0.5f);
}

Magma::Magma(const SpecialDef& def) : Special(def)
{
	setTexts("The Magma Special deals damage to all nearby ships.", false);
	addStrengthKeys("Damage per Second", "Range");
}

void Magma::buttonDown(FightingObject*, CObject*)
{
	// Switching off starts a cooldown of 1; switching on needs ready().
	if (active) {
		active = false;
		cooldown = 1;
	} else if (ready()) {
		active = true;
	}
}

void Magma::comp(FightingObject* owner)
{
	Special::comp(owner);
	if (!active || !payWhileOn(owner))
		return;
	ring(*owner, 40, 16, magmaColour);
	// Damage gathers across frames. At 25 a second and a dt of 0.02, one frame gathers 0.5 and
	// nothing is dealt; the next reaches 1.0 and deals 1 point to each fighter in range.
	pendingDamage += effectStrength.get() * env.dt;
	int points = (int)pendingDamage;
	if (points >= 1) {
		float range2 = square(effectStrength2.get());
		walkList(env.fighters, [&](FightingObject* f) {
			if (f != owner && near(*owner, *f, range2))
				burn(f, points);
		});
	}
	// Takes off every whole point, dealt or not, and keeps the fraction for the next frame.
	while (pendingDamage >= 1)
		pendingDamage -= 1;
}

void Magma::reset(FightingObject* owner)
{
	Special::reset(owner);
	// Nothing gathered carries into the next battle.
	pendingDamage = 0;
}

void Magma::burn(FightingObject* f, int points)
{
	float shields = f->getShields();
	// Shields that cover every point take it all and the hull is untouched.
	if (shields >= (float)points) {
		f->setShields(shields - (float)points);
		return;
	}
	int rest = points;
	if (shields > 0) {
		f->setShields(0);
		// Shields count as whole points: with 2.5 shields and 4 points, the shields go to 0 and 2
		// points reach the hull.
		rest -= (int)shields;
	}
	f->damage(rest, true);
}
