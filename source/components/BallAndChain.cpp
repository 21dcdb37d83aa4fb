/*
 * Runs the ball and chain: a ball that lives in the junk list and drags a ten-link chain behind
 * the ship. Each frame BallChainBall::comp lays the links forward from the ship, then moves the
 * ball and lays them back from it. It then caps the ball at the leash, moves the chain back onto
 * the ship, adds a sideways swing and merges the speeds along a taut chain. Collisions strike
 * other objects but spare the ball. BallChain lets the ball out and takes it in, and it draws the
 * chain because the junk drawing shows nothing of the ball.
 */
#include "components/BallAndChain.h"

#include <cmath>

#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/NearSearch.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/ImageTables.h"
#include "media/draw/Quillo.h"

namespace {

// Slots in the shared image table.
const int ballPicture = 2;
const int chainPicture = 3;
const float ballMass = 100;
const float ballRadius = 40;
const int ballHp = 100;
// The ship's share of the pull along a taut chain, whatever its own mass.
const float shipPullMass = 1000;
// Speed added across the chain every frame, so that the ball keeps circling.
const float swing = 3;
const float degreesPerRadian = 57.29578f;
const double quarterTurn = 1.5707963267948966;
const double fullTurn = 6.283185307179586;

SDL_Surface* tablePicture(int slot)
{
	// With no table loaded the pictures are null and nothing is drawn.
	return image ? image[slot] : nullptr;
}

// The ship the view follows, or null.
FightingObject* viewFocus(int view)
{
	// Views outside the player count, or no ship list, give no focus.
	if (!env.playerShips || view < 0 || view >= env.numPlayers)
		return nullptr;
	return env.playerShips[view];
}

// The picture turned by angle (radians), its corner at world (px, py) as the view sees it.
void drawTurned(SDL_Surface* picture, float px, float py, float angle, int view)
{
	FightingObject* focus = viewFocus(view);
	if (!picture || !focus)
		return;
	// World to view-relative, then to screen coordinates.
	getRelativePosf(px, py, focus->x, focus->y);
	getScreenCoordsf(px, py, view);
	// QLO_Rotate takes degrees; the turned copy is freed right after drawing.
	SDL_Surface* turned = QLO_Rotate(picture, angle * degreesPerRadian, 0);
	if (!turned)
		return;
	DrawIMG(turned, (int)px, (int)py);
	SDL_FreeSurface(turned);
}

// Speeds along (c, s) and across it.
void split(const CObject& o, float c, float s, float& along, float& across)
{
	along = o.vx * c + o.vy * s;
	across = -o.vx * s + o.vy * c;
}

void join(CObject& o, float c, float s, float along, float across)
{
	o.vx = along * c - across * s;
	o.vy = along * s + across * c;
}

} // namespace

void BallChainChain::init(float x, float y, const BallChainChain* previous, int linkIndex)
{
	index = linkIndex;
	// The first link, or any without a previous link, hangs straight up by length from (x, y).
	if (index == 1 || !previous) {
		startX = x;
		startY = y;
		endX = x;
		endY = y - length;
	} else {
		startX = previous->endX;
		startY = previous->endY;
		// Whole tenths of a turn: straight along +x for the links before the last.
		double theta = (index / 10) * fullTurn;
		endX = (float)(startX + std::cos(theta));
		endY = (float)(startY + std::sin(theta));
	}
	angle = getAngle(endX - startX, endY - startY);
}

void BallChainChain::draw(int view)
{
	// The picture's corner is the smaller of the two ends on each axis.
	drawTurned(tablePicture(chainPicture), std::fmin(startX, endX), std::fmin(startY, endY), angle, view);
}

BallChainBall::BallChainBall(
	float x, float y, float vx, float vy, float mass, float radius, FightingObject* owner, float damage)
	: Junk((int)x, (int)y, -1, vx, vy, mass, radius, ballHp, tablePicture(ballPicture), 0),
	  ballImage(tablePicture(ballPicture)), owner(owner), impactDamage(damage)
{
	// Each link after the first starts from the previous one's end.
	for (int k = 0; k < linkCount; ++k)
		links[k].init(x, y, k > 0 ? &links[k - 1] : nullptr, k + 1);
}

bool BallChainBall::damage(int, bool)
{
	return true;
}

void BallChainBall::destroy() {}

void BallChainBall::draw(int, int) {}

bool BallChainBall::comp()
{
	FightingObject& o = *owner;
	// Every link is laid out at half the ball's radius: 20 px with the 40 px ball.
	const double rod = 0.5 * radius;
	// The ball's position is set against the ship's with getRelativePosf before any link or the
	// leash is measured from it.
	getRelativePosf(x, y, o.x, o.y);
	// Forward pass: each link starts where the one before it ends and keeps its direction.
	for (int i = 0; i < linkCount; ++i) {
		BallChainChain& link = links[i];
		link.startX = i == 0 ? o.x : links[i - 1].endX;
		link.startY = i == 0 ? o.y : links[i - 1].endY;
		link.angle = getAngle(link.endX - link.startX, link.endY - link.startY);
		link.endX = (float)(link.startX + rod * std::cos(link.angle));
		link.endY = (float)(link.startY + rod * std::sin(link.angle));
	}
	x += env.dt * vx;
	y += env.dt * vy;
	// Backward pass from the moved ball: each link ends where the next one starts, so the chain
	// follows the ball.
	for (int i = linkCount - 1; i >= 0; --i) {
		BallChainChain& link = links[i];
		link.endX = i == linkCount - 1 ? x : links[i + 1].startX;
		link.endY = i == linkCount - 1 ? y : links[i + 1].startY;
		link.angle = getAngle(link.endX - link.startX, link.endY - link.startY);
		link.startX = (float)(link.endX - rod * std::cos(link.angle));
		link.startY = (float)(link.endY - rod * std::sin(link.angle));
	}
	const float a = getAngle(o.x - x, o.y - y);
	const float c = std::cos(a), s = std::sin(a);
	ballAngle = links[linkCount - 1].angle;

	const double dx = o.x - x, dy = o.y - y;
	// The leash is twenty first-link lengths: 200 px at the default length of 10.
	const double leash = 20.0 * links[0].length;
	const bool taut = std::sqrt(dx * dx + dy * dy) > leash;
	if (taut) {
		// A taut ball is put back on the line to the ship, 1 px inside the leash.
		x = (float)(o.x - (leash - 1) * c);
		y = (float)(o.y - (leash - 1) * s);
	}
	// The backward pass moves link 0 away from the ship; the whole chain is shifted so that it
	// starts at the ship again.
	const float shiftX = o.x - links[0].startX, shiftY = o.y - links[0].startY;
	for (BallChainChain& link : links) {
		link.startX += shiftX;
		link.startY += shiftY;
		link.endX += shiftX;
		link.endY += shiftY;
	}
	// a points from the ball to the ship, so a quarter turn on gives the direction across the
	// chain; 3 is added every frame, not scaled by dt.
	vx += (float)(swing * std::cos(a + quarterTurn));
	vy += (float)(swing * std::sin(a + quarterTurn));
	if (taut)
		pull(c, s);
	wrapIntoWorld(x, y);
	// False keeps the ball in the junk list.
	return false;
}

void BallChainBall::pull(float c, float s)
{
	FightingObject& o = *owner;
	float uo, to, ub, tb;
	split(o, c, s, uo, to);
	split(*this, c, s, ub, tb);
	// Positions along the chain, which points from the ball to the ship.
	const float po = o.x * c + o.y * s, pb = x * c + y * s;
	// True when the one moving faster along the chain is also the one further along it, so the gap
	// is growing; only then are the speeds merged.
	const bool closing = uo >= ub ? po > pb : pb > po;
	if (!closing)
		return;
	// A mass-weighted mean of the two speeds along the chain. With the ship at 1000, the ball at
	// 100, the ship at 10 and the ball at 0, both get 10000 / 1100, about 9.09; the speeds across
	// the chain are kept.
	const float u = (shipPullMass * uo + mass * ub) / (shipPullMass + mass);
	join(o, c, s, u, to);
	join(*this, c, s, u, tb);
}

bool BallChainBall::checkCollision(CObject* obj)
{
	// The ball never strikes its own ship or a dead object.
	if (obj->dead || obj == owner)
		return false;
	Touch t;
	if (!touching(*this, *obj, t))
		return false;
	// An immovable object keeps its place and its velocity: the ball is set
	// back and bounces off it as off a body of immovableMass.
	const float keptVx = obj->vx, keptVy = obj->vy;
	separate(*this, *obj, t);
	// Difference of the speeds along the line of contact, capped at 1, so any strike at 1 or more
	// deals the full impactDamage.
	float impact = std::fabs(t.u1 - t.u2);
	if (impact > 1)
		impact = 1;
	const int dmg = (int)(impactDamage * impact);
	const bool fighter = obj->kind == KIND_SHIP || obj->kind == KIND_TURRET;
	// The owner becomes the killer only when a live ship or turret takes at least one point.
	if (fighter && obj->getHP() >= 1 && dmg >= 1)
		static_cast<FightingObject*>(obj)->killer = owner;
	obj->damage(dmg, true);
	// bounce() separates again, which moves nothing now.
	const float spread = bounce(*this, *obj, t, mass, bounceMass(*obj), true);
	if (obj->immovable) {
		obj->vx = keptVx;
		obj->vy = keptVy;
	}
	if (env.pixies)
		addTouchDebris(env.pixies, *this, *obj, t, spread);
	return false;
}

void BallChainBall::draw(int view)
{
	if (!ballImage)
		return;
	drawTurned(ballImage, x - ballImage->w / 2, y - ballImage->h / 2, ballAngle, view);
}

BallChain::BallChain(const SpecialDef& def) : Special(def)
{
	setTexts("The Ball and Chain Special releases a massive spiked ball that crushes enemies.", false);
	// Only a Damage strength; there is no Range.
	addStrengthKeys("Damage", nullptr);
}

BallChain::~BallChain()
{
	// A ball still out leaves the junk list before the ability goes away.
	takeIn();
}

void BallChain::buttonDown(FightingObject* owner, CObject*)
{
	// A press while the ball is out takes it in and starts a cooldown of 1; a new ball needs
	// ready() and a junk list to join.
	if (ball) {
		cooldown = 1;
		active = false;
		takeIn();
	} else if (ready() && env.junk) {
		active = true;
		ball = new BallChainBall(
			owner->x, owner->y, owner->vx, owner->vy, ballMass, ballRadius, owner, effectStrength.get());
		env.junk->add(ball);
	}
}

void BallChain::comp(FightingObject* owner)
{
	Special::comp(owner);
	// When payWhileOn fails, the ball is taken in.
	if (active && !payWhileOn(owner))
		takeIn();
}

void BallChain::draw(FightingObject*, int view)
{
	if (!active || !ball)
		return;
	for (BallChainChain& link : ball->links)
		link.draw(view);
	ball->draw(view);
}

void BallChain::end(FightingObject* owner)
{
	Special::end(owner);
	takeIn();
}

void BallChain::takeIn()
{
	if (!ball)
		return;
	// The ball leaves the junk list before it is deleted, so the list keeps no pointer to it.
	withdrawJunk(ball);
	delete ball;
	ball = nullptr;
}
