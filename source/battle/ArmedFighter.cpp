/*
 * Runs an armed fighter that owns its parts, weapons and held powerup and deletes them with
 * itself. Damage passes through the shields to the hull, and afterHullLoss turns hull loss into
 * disabling, explosion, wreck and pod. Per frame, the caller steps movement, parts and powerup,
 * then draw picks a picture: the special's appearance, a fresh rotation, or a shared table of
 * turned pictures, painted on a scratch copy when it flashes or darkens. The tables, the scratch
 * copy and drawn all depend on the current image and detail colour, so each change of these goes
 * through reloadDeadImage.
 */
#include "battle/ArmedFighter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/Powerup.h"
#include "battle/StatusMarks.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageTables.h"
#include "media/draw/LightBurst.h"
#include "media/draw/SurfaceHelpers.h"
#include "media/draw/TurnedPictures.h"
#include "media/text/Fonts.h"
#include "weapons/WeaponBase.h"

// changeImage returns early on an unknown id, so the fighter may start with no pictures, and
// radius is then not set from one.
ArmedFighter::ArmedFighter(int objectKind, int imageId, const std::string& fighterName)
{
	kind = objectKind;
	name = fighterName;
	dropChance = 7;
	detailColor = QLO_MakeColor(255, 0, 0);
	changeImage(imageId);
	changeShieldImage(28);
	if (animation)
		explosion.loadAnim(animation[0], animationNumFrames[0]);
	explosion.setDest(screen);
	explosion.stop();
	mass = 10;
	if (imageBlock.base)
		radius = float(imageBlock.base->w / 2);
	positionRect = {0, 0, 40, 40};
}

ArmedFighter::~ArmedFighter()
{
	delete reactor;
	delete shieldGen;
	delete engine;
	delete boosters;
	delete stealth;
	delete radar;
	delete hull;
	delete special;
	delete weapon1;
	delete weapon2;
	delete powerup;
	releaseTables();
	SDL_FreeSurface(scratch);
	SDL_FreeSurface(turnedLook);
}

// A known id also rebuilds the wreck picture and drops the cached turned tables, whose key holds
// the image id.
void ArmedFighter::changeImage(int id)
{
	// An unknown id keeps the pictures, the wreck included.
	if (!hasRegistryImage(id))
		return;
	FightingObject::changeImage(id);
	reloadDeadImage();
}

void ArmedFighter::changeDetailColor()
{
	FightingObject::changeDetailColor();
	reloadDeadImage();
}

// Tables go first because they are keyed on the image and colour being replaced, and drawn may
// point into them. The wreck is an independent copy, so migrateColor on it leaves imageBlock
// untouched.
void ArmedFighter::reloadDeadImage()
{
	releaseTables();
	deadImage.release();
	deadImage = imageBlock;
	deadImage.makeIndependent();
	if (deadImage.base)
		migrateColor(deadImage.base, SDL_MapRGB(deadImage.base->format, 0, 0, 0), 2, true, false);
}

bool ArmedFighter::isStealthyToRadar()
{
	return stealth && stealth->active && hidesAt(stealth->radar.get());
}

bool ArmedFighter::isStealthyToSight()
{
	return stealth && stealth->active && hidesAt(stealth->sight.get());
}

int ArmedFighter::getHP()
{
	return hull ? int(hull->hp) : 0;
}

void ArmedFighter::reset()
{
	dead = false;
	vx = vy = spin = 0;
	killer = nullptr;
	if (weapon1)
		weapon1->reset();
	if (weapon2)
		weapon2->reset();
	if (reactor)
		reactor->energy = reactor->energyMax.get();
	if (hull)
		hull->hp = float(hull->hpMax.get());
	if (shieldGen)
		shieldGen->stalled = false;
	shields = 0;
	if (stealth)
		stealth->reset();
	if (radar)
		radar->currentTarget = nullptr;
	active = true;
}

CObject* ArmedFighter::getTarget()
{
	return radar ? radar->currentTarget : nullptr;
}

// A reactor with zero maximum, or none at all, gives 0 rather than dividing by zero.
float ArmedFighter::getNormalizedEnergy()
{
	float most = getMaxEnergy();
	return most != 0 ? getEnergy() / most : 0;
}

float ArmedFighter::getEnergy()
{
	return reactor ? reactor->energy : 0;
}

float ArmedFighter::getMaxEnergy()
{
	return reactor ? reactor->energyMax.get() : 0;
}

void ArmedFighter::addEnergy(float amount)
{
	if (reactor)
		reactor->addEnergy(amount);
}

void ArmedFighter::stallShieldGen()
{
	if (shieldGen)
		shieldGen->makeStall();
}

float ArmedFighter::getTurnPower()
{
	return engine ? engine->turnPower.get() : 0;
}

void ArmedFighter::turnLeft()
{
	if (!engine)
		return;
	turning = true;
	engine->turnLeft(this);
}

void ArmedFighter::turnRight()
{
	if (!engine)
		return;
	turning = true;
	engine->turnRight(this);
}

float ArmedFighter::getVel()
{
	return std::sqrt(vx * vx + vy * vy);
}

int ArmedFighter::getNumWeapons()
{
	return (weapon1 ? 1 : 0) + (weapon2 ? 1 : 0);
}

void ArmedFighter::enableStealth()
{
	if (stealth)
		stealth->set(true);
}

void ArmedFighter::disableStealth()
{
	if (stealth)
		stealth->set(false);
}

void ArmedFighter::specialPress()
{
	if (special)
		special->buttonDown(this, getTarget());
}

void ArmedFighter::specialRelease()
{
	if (special)
		special->buttonUp(this, getTarget());
}

// Without a shield generator the shields stay as they are; otherwise they are clamped to 0 through
// shieldMax.
void ArmedFighter::addShields(float amount)
{
	if (!shieldGen)
		return;
	shields += amount;
	if (shields < 0)
		shields = 0;
	float most = float(shieldGen->shieldMax.get());
	if (shields > most)
		shields = most;
}

// Only slots 1 and 2 exist; any other n gives null, so getWeapon returns null and setWeapon does
// nothing.
WeaponBase** ArmedFighter::weaponSlot(int n)
{
	if (n == 1)
		return &weapon1;
	if (n == 2)
		return &weapon2;
	return nullptr;
}

WeaponBase* ArmedFighter::getWeapon(int n)
{
	WeaponBase** slot = weaponSlot(n);
	return slot ? *slot : nullptr;
}

void ArmedFighter::setWeapon(int n, WeaponBase* w)
{
	if (WeaponBase** slot = weaponSlot(n))
		*slot = w;
}

// Position moves by the old velocity before slowing. Example: vx 30, vy 40 gives speed 50; cap 45
// and slowing 5 leave 40 along the same angle, so vx 24, vy 32. A speed under slowing stops the
// fighter.
void ArmedFighter::moveAndSlow(float cap, float slowing)
{
	x += vx * env.dt;
	y += vy * env.dt;
	float s = std::sqrt(vx * vx + vy * vy);
	if (s == 0)
		return;
	if (cap < s)
		s = cap;
	if (-slowing < s && s < slowing) {
		vx = vy = 0;
	} else if (s > 0) {
		s -= slowing;
		float a = getAngle(vx, vy);
		vx = std::cos(a) * s;
		vy = std::sin(a) * s;
	}
}

// Spin only acts while turning is set, and is zeroed otherwise. A powerup that reports it is no
// longer held is deleted here.
void ArmedFighter::turnAndStepPowerup()
{
	if (turning)
		direction += spin * env.dt;
	else
		spin = 0;
	if (powerup) {
		powerup->comp(this);
		if (!powerup->held) {
			delete powerup;
			powerup = nullptr;
		}
	}
}

// Radar and weapons are not stepped here, only these parts, in this order.
void ArmedFighter::compParts()
{
	Component* parts[] = {stealth, reactor, shieldGen, engine, boosters, hull, special};
	for (Component* part : parts) {
		if (part)
			part->comp(this);
	}
}

// The powerup is deleted only when use reports it spent.
void ArmedFighter::offerPressToPowerup()
{
	Powerup* held = getPowerup();
	if (held && held->use(this, getTarget())) {
		delete held;
		setPowerup(nullptr);
	}
}

// The fighter's element is linked before the parts write into it, each part adding its own child.
void ArmedFighter::saveFighter(TiXmlElement* parent, const char* elementName)
{
	TiXmlElement* element = new TiXmlElement(elementName);
	element->SetAttribute("name", name);
	element->SetDoubleAttribute("mass", mass);
	element->SetAttribute("imageIndex", imageBlock.id);
	element->SetAttribute("detailR", detailColor.r);
	element->SetAttribute("detailG", detailColor.g);
	element->SetAttribute("detailB", detailColor.b);
	element->SetAttribute("shieldImageIndex", shieldImage.id);
	parent->LinkEndChild(element);
	Component* parts[] = {boosters, engine, hull, radar, stealth, reactor, shieldGen, special, weapon1, weapon2};
	for (Component* part : parts) {
		if (part)
			part->saveComponent(element);
	}
}

// Each hit loses its first 6 points against shields. Example: shields 3 and amount 10 send 4, so
// shields end at -1, stall at progress 50, and the hull loses 1. With shields at 0, a hit of 6 or
// less leaves the hull alone.
bool ArmedFighter::damage(int amount, bool direct)
{
	if (direct)
		return damageHull(float(amount), false);
	bool wasAlive = hull && hull->hp > 0;
	if (shields > 0 && shieldGen)
		shieldGen->stallCheck();
	float reaching = amount >= 7 ? float(amount - 6) : 0;
	if (shields > 0 && shields - reaching < 0 && shieldGen) {
		shieldGen->makeStall();
		shieldGen->stallProgress = 50;
	}
	shields -= reaching;
	if (shields >= 0) {
		shieldsHeld();
		return false;
	}
	shieldsGaveWay();
	float overflow = shields;
	shields = 0;
	if (!hull)
		return false;
	hull->hp += overflow;
	return afterHullLoss(wasAlive);
}

// The second argument is not used.
bool ArmedFighter::damageHull(float amount, bool)
{
	if (!hull)
		return false;
	bool wasAlive = hull->hp > 0;
	hull->hp -= amount;
	return afterHullLoss(wasAlive);
}

// Returns true only on the call that first clears active, so a kill is counted once. Fighters that
// die when disabled become wrecks at once at -1000; others drift disabled until the hull falls
// below -1000.
bool ArmedFighter::afterHullLoss(bool wasAlive)
{
	if (hull->hp >= 0)
		return false;
	if (wasAlive) {
		turning = false;
		startExplosion();
		addDestructionEffects();
		if (special)
			special->end(this);
		if (diesWhenDisabled()) {
			hull->hp = -1000;
			dead = true;
			leavePod();
		}
	}
	if (!diesWhenDisabled() && hull->hp < -1000) {
		hull->hp = -1000;
		if (!dead)
			startExplosion();
		dead = true;
		leavePod();
	}
	if (active) {
		active = false;
		return true;
	}
	return false;
}

void ArmedFighter::startExplosion()
{
	exploding = true;
	explosion.play(1);
}

namespace {

// A colour of random components, drawn red first.
Uint32 randomColour(SDL_PixelFormat* format)
{
	int r = std::rand() % 256;
	int g = std::rand() % 256;
	int b = std::rand() % 256;
	return SDL_MapRGB(format, Uint8(r), Uint8(g), Uint8(b));
}

} // namespace

// Effects go to env.effects when it exists and are deleted otherwise, so none leak outside a
// battle.
void ArmedFighter::addDestructionEffects()
{
	// Each random draw into a local, in a fixed order (a ripple's colour
	// before the ripple, a burst's ray count before the burst draws its
	// rays), so that one seed gives one battle.
	SDL_PixelFormat* format = RGB_getFormat();
	GraphicalEffect* made[5];
	Uint32 colour = randomColour(format);
	made[0] = new CircleRipple(x, y, 240, 2, colour, 3);
	colour = randomColour(format);
	made[1] = new CircleRipple(x, y, 200, 1.5f, colour, 3);
	unsigned rays = 5 + std::rand() % 7;
	made[2] = new LightBurst(x, y, 340, 3, SDL_MapRGB(format, 64, 128, 255), rays, 3);
	rays = 3 + std::rand() % 5;
	made[3] = new LightBurst(x, y, 240, 3, SDL_MapRGB(format, 128, 255, 128), rays, 3);
	rays = 3 + std::rand() % 5;
	made[4] = new LightBurst(x, y, 280, 3, SDL_MapRGB(format, 255, 255, 128), rays, 3);
	for (GraphicalEffect* effect : made) {
		if (env.effects)
			env.effects->add(effect);
		else
			delete effect;
	}
}

// When set, every ship is rotated at every draw and the view test is skipped.
bool ArmedFighter::turnEveryDraw = false;

// The last picture drawn, which may be a table picture or the painted scratch copy, else the base
// picture.
SDL_Surface* ArmedFighter::getImage()
{
	return drawn ? drawn : imageBlock.pic;
}

void ArmedFighter::drawExplosion(int sx, int sy)
{
	int loops = explosion.draw(float(sx - explosion.getW() / 2), float(sy - explosion.getH() / 2));
	exploding = loops > 0;
}

bool ArmedFighter::isSmoking()
{
	return hull && hull->hp < float(hull->hpMax.get() / 10);
}

// rand is drawn only for an active smoking fighter, so draw order affects the seed. flash spans 0
// to 19 but only 0 (red) and 1 (yellow) paint, about one draw in ten. Darkening shows only in the
// focus view.
void ArmedFighter::draw(int sx, int sy, SDL_Rect view, bool isFocus)
{
	if (dead) {
		if (exploding)
			drawExplosion(sx, sy);
		return;
	}
	bool smoking = isSmoking();
	if (active && smoking && std::rand() % 5 == 0 && animation && env.animations)
		env.animations->add(new AnimationXYT(animation[8], animationNumFrames[8], int(x), int(y), 1));
	int flash = active && smoking ? std::rand() % 20 : -1;
	bool darken = active && darkensWhenHidden() && isFocus && isStealthyToSight();
	SDL_Surface* pic = pictureToDraw(flash, darken);
	bool bars = showsBars(isFocus);
	bool seen = turnEveryDraw || meetsView(sx, sy, pic, view, bars);
	if (seen && pic)
		QLO_Draw(pic, screen, toSint16(sx - pic->w / 2), toSint16(sy - pic->h / 2));
	if (seen && showsShield() && shieldImage.base)
		QLO_DrawCenter(shieldImage.base, screen, toSint16(sx), toSint16(sy));
	if (exploding)
		drawExplosion(sx, sy);
	if (seen && bars) {
		drawStatusBars(sx, sy, hull, shieldGen, shields);
		drawStatusName(sx, sy, pic ? pic->h : 0, name);
	}
}

// A flash outside 0 and 1 with no darkening means nothing to paint. The RGB format is switched to
// the picture's so the mapped colours match its pixels, then restored.
void ArmedFighter::paint(SDL_Surface* pic, int flash, bool darken)
{
	if (!pic || (flash != 0 && flash != 1 && !darken))
		return;
	// Only the picture's own pixels take the paint: a blended fill over the
	// whole picture would make its see-through corners a dark square.
	SDL_PixelFormat* kept = RGB_getFormat();
	RGB_setFormat(pic->format);
	if (flash == 0 || flash == 1)
		QLO_TintPicture(pic, SDL_MapRGB(RGB_getFormat(), 255, flash == 0 ? 0 : 255, 0), 200);
	if (darken)
		QLO_TintPicture(pic, SDL_MapRGB(RGB_getFormat(), 0, 0, 0), 200);
	RGB_setFormat(kept);
}

// The special's picture is rotated into turnedLook, leaving imageBlock.pic and the tables alone.
SDL_Surface* ArmedFighter::pictureToDraw(int flash, bool darken)
{
	// The special's picture is turned afresh: it may change from frame to frame.
	SDL_Surface* look = active && special ? special->getAppearance() : nullptr;
	if (look)
		return turnInto(turnedLook, look, flash, darken);
	return turnEveryDraw ? turnAfresh(flash, darken) : turnFromTable(flash, darken);
}

// Replaces imageBlock.pic with the rotation, from the wreck picture once inactive.
SDL_Surface* ArmedFighter::turnAfresh(int flash, bool darken)
{
	return turnInto(imageBlock.pic, active ? imageBlock.base : deadImage.base, flash, darken);
}

// The surface held in into is freed before being replaced, so only one rotation is kept per slot.
// A wreck is never painted.
SDL_Surface* ArmedFighter::turnInto(SDL_Surface*& into, SDL_Surface* source, int flash, bool darken)
{
	SDL_FreeSurface(into);
	into = source ? QLO_Rotate(source, direction, 0) : nullptr;
	if (active)
		paint(into, flash, darken);
	drawn = into;
	return drawn;
}

// Ship and wreck have separate tables, acquired on first use. The key packs the detail colour as r
// | g<<8 | b<<16 and sets bit 24 for a wreck; red (255,0,0) gives 0xFF, its wreck 0x10000FF. Table
// pictures are shared, so paint goes only to the scratch copy.
SDL_Surface* ArmedFighter::turnFromTable(int flash, bool darken)
{
	TurnedPictures*& table = active ? turnedShip : turnedWreck;
	if (!table) {
		Uint32 colour = Uint32(detailColor.r) | Uint32(detailColor.g) << 8 | Uint32(detailColor.b) << 16;
		TurnedPictures::Key key = {imageBlock.id, colour | (active ? 0 : 1u << 24)};
		table = TurnedPictures::acquire(key, active ? imageBlock.base : deadImage.base);
	}
	SDL_Surface* pic = table ? table->at(direction) : nullptr;
	if (pic && active && (flash == 0 || flash == 1 || darken)) {
		pic = scratchCopy(pic);
		paint(pic, flash, darken);
	}
	drawn = pic;
	return pic;
}

// The scratch surface is reused only when size, pitch, flags and pixel format all match, so the
// raw copy of pitch times height bytes lines up; otherwise a new copy replaces it.
SDL_Surface* ArmedFighter::scratchCopy(SDL_Surface* picture)
{
	bool fits = scratch && scratch->w == picture->w && scratch->h == picture->h && scratch->pitch == picture->pitch &&
		scratch->flags == picture->flags && std::memcmp(scratch->format, picture->format, sizeof(SDL_PixelFormat)) == 0;
	if (!fits) {
		SDL_FreeSurface(scratch);
		scratch = QLO_CopySurface(picture);
		return scratch;
	}
	SDL_LockSurface(picture);
	SDL_LockSurface(scratch);
	std::memcpy(scratch->pixels, picture->pixels, size_t(picture->pitch) * size_t(picture->h));
	SDL_UnlockSurface(scratch);
	SDL_UnlockSurface(picture);
	return scratch;
}

// drawn is cleared because it may point at a picture the released tables owned.
void ArmedFighter::releaseTables()
{
	TurnedPictures::release(turnedShip);
	TurnedPictures::release(turnedWreck);
	turnedShip = turnedWreck = nullptr;
	drawn = nullptr;
}

// Half sizes get one pixel extra and grow to the shield picture. Edges count as touching. Example:
// view x 0, width 400, sx -20 and halfW 21 give right 1, so the fighter is drawn.
bool ArmedFighter::meetsView(int sx, int sy, SDL_Surface* pic, const SDL_Rect& view, bool bars)
{
	int halfW = pic ? pic->w / 2 + 1 : 0, halfH = pic ? pic->h / 2 + 1 : 0;
	if (shieldImage.base) {
		halfW = std::max(halfW, shieldImage.base->w / 2 + 1);
		halfH = std::max(halfH, shieldImage.base->h / 2 + 1);
	}
	int left = sx - halfW, right = sx + halfW, top = sy - halfH, bottom = sy + halfH;
	if (bars) {
		// The bars beside the picture and the name below it.
		int textHalf = RS20Font.textWidth(name.c_str()) / 2 + 1;
		left = std::min(left, sx - textHalf);
		right = std::max(right, std::max(sx + 41, sx + textHalf));
		top = std::min(top, sy - 26);
		bottom = std::max(bottom, sy + (pic ? pic->h : 0) / 2 + 25 + 2 * RS20Font.textHeight(name.c_str()) + 8);
	}
	return right >= view.x && left < view.x + view.w && bottom >= view.y && top < view.y + view.h;
}
