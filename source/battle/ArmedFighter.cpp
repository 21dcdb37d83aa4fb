#include "battle/ArmedFighter.h"

#include <cmath>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/Powerup.h"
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
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageTables.h"
#include "media/draw/SurfaceHelpers.h"
#include "weapons/WeaponBase.h"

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
}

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

void ArmedFighter::reloadDeadImage()
{
	deadImage.freePic();
	if (deadImage.independent)
		deadImage.freeBase();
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

void ArmedFighter::compParts()
{
	Component* parts[] = {stealth, reactor, shieldGen, engine, boosters, hull, special};
	for (Component* part : parts) {
		if (part)
			part->comp(this);
	}
}

void ArmedFighter::offerPressToPowerup()
{
	Powerup* held = getPowerup();
	if (held && held->use(this, getTarget())) {
		delete held;
		setPowerup(nullptr);
	}
}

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
