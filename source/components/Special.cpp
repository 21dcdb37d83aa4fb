/*
 * Holds what every special ability shares: the cooldown, the one-shot or running energy payment
 * and the texts. It also picks the concrete ability kind by type name. Kinds call setTexts and
 * addStrengthKeys while being built, and useOnce or payWhileOn when used. They rely on comp to run
 * the cooldown down and on reset to clear it at the start and end of a battle.
 */
#include "components/Special.h"

#include <cstring>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "components/AppearanceSpecials.h"
#include "components/AreaSpecials.h"
#include "components/BallAndChain.h"
#include "components/MovementSpecials.h"

Special::Special(const SpecialDef& def)
	: Component(def), effectStrength(def.effectStrength), effectStrength2(def.effectStrength2),
	  energyUsage(def.energyUsage), restCharge(def.restCharge), type(def.type)
{
	loadPicture();
	setKind(COMP_SPECIAL, false);
	addUpgradables({{"energyUsage", &energyUsage}, {"restCharge", &restCharge}});
}

void Special::comp(FightingObject*)
{
	// With restCharge 2, the cooldown of 1 set by a use runs out after half a second; it may end
	// slightly below 0.
	if (cooldown > 0)
		cooldown -= restCharge.get() * env.dt;
}

void Special::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Special", &type);
	linkWithStats(parent, element,
		{{"effectStrength", &effectStrength}, {"effectStrength2", &effectStrength2}, {"energyUsage", &energyUsage},
			{"restCharge", &restCharge}});
}

void Special::reset(FightingObject*)
{
	active = false;
	cooldown = 0;
}

void Special::end(FightingObject* owner)
{
	reset(owner);
}

void Special::setTexts(const char* text, bool withDrain)
{
	description = text;
	if (withDrain)
		setStatsText("Cost: %d  Mass: %.1fMg  EnergyDrain: %.1f", cost, mass, energyUsage.get());
	else
		setStatsText("Cost: %d  Mass: %.1fMg", cost, mass);
}

void Special::addStrengthKeys(const char* first, const char* second)
{
	if (first)
		addUpgradable(first, &effectStrength);
	if (second)
		addUpgradable(second, &effectStrength2);
}

bool Special::useOnce(FightingObject* owner, bool orEqual)
{
	float energy = owner->getEnergy();
	float price = energyUsage.get();
	// With energy 10 and price 10, the use goes ahead only when orEqual is set.
	bool enough = orEqual ? energy >= price : energy > price;
	if (!enough || !ready())
		return false;
	cooldown = 1;
	owner->addEnergy(-price);
	return true;
}

bool Special::payWhileOn(FightingObject* owner)
{
	// energyUsage is per second here, so 30 per second at dt 0.02 costs 0.6 this frame.
	float price = energyUsage.get() * env.dt;
	if (owner->getEnergy() < price) {
		active = false;
		cooldown = 1;
		return false;
	}
	owner->addEnergy(-price);
	return true;
}

FightingObject* Special::asFighter(CObject* o)
{
	// Only ships and turrets count; any other kind, or null, gives null.
	bool fighter = o && (o->kind == KIND_SHIP || o->kind == KIND_TURRET);
	return fighter ? static_cast<FightingObject*>(o) : nullptr;
}

namespace {

template <class Kind>
Special* build(const SpecialDef& def)
{
	// The caller owns the new ability.
	return new Kind(def);
}

struct SpecialKind {
	const char* type;
	// Null until the kind is built.
	Special* (*make)(const SpecialDef&);
};

// makeSpecial searches this table in order, and the first entry whose name matches wins.
const SpecialKind specialKinds[] = {
	{"Deflect", build<Deflect>},
	{"DrainAll", build<DrainAll>},
	{"Drain", build<Drain>},
	{"BallChain", build<BallChain>},
	{"ForceField", build<ForceField>},
	{"Massive", build<Massive>},
	{"ColorSwap", build<ColorSwap>},
	{"Reverse", build<Reverse>},
	{"Flip", build<Flip>},
	{"Teleport", build<Teleport>},
	{"Dash", build<Dash>},
	{"Mirage", build<Mirage>},
	{"Vorlash", build<Vorlash>},
	{"Magma", build<Magma>},
	{"Ambush", build<Ambush>},
	{"Illusion", build<Illusion>},
	{"Repel", build<Repel>},
};

} // namespace

Special* makeSpecial(const SpecialDef& def)
{
	for (const SpecialKind& kind : specialKinds)
		if (def.type == kind.type)
			return kind.make ? kind.make(def) : nullptr;
	return nullptr;
}
