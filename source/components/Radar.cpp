#include "components/Radar.h"

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "components/QuickToggle.h"
#include "media/text/TextUtils.h"

Radar::Radar(const RadarDef& def)
	: Component(def), range(def.range), energyUsage(def.energyUsage), scanRate(def.scanRate),
	  projectiles(def.projectiles), missiles(def.missiles), mines(def.mines), obstacles(def.obstacles),
	  precision(def.precision), crossColor(def.crossColor), crossFn(def.crossFn)
{
	loadPicture();
	description = "Radar allows your ship to detect objects and threats outside of your range of vision.";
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
	long long r = range.get();
	return float(r * r);
}

float Radar::wrappedDistSq(const CObject* owner, float x, float y)
{
	int px = int(x), py = int(y);
	if (px < owner->x - env.halfWidth)
		px += env.width;
	else if (px > owner->x + env.halfWidth)
		px -= env.width;
	if (py < owner->y - env.halfHeight)
		py += env.height;
	else if (py > owner->y + env.halfHeight)
		py -= env.height;
	float dx = owner->x - px, dy = owner->y - py;
	return dx * dx + dy * dy;
}

float Radar::scan(FightingObject* owner)
{
	scanTimer = 1 / scanRate.get();
	currentTarget = nullptr;
	float best = rangeSq();
	int team = owner->getTeam();
	List<FightingObject*>& fighters = *env.fighters;
	fighters.pushi();
	fighters.reset();
	while (fighters.ready()) {
		FightingObject* f = fighters.iterate();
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
	if (!enabled) {
		currentTarget = nullptr;
		return;
	}
	float use = energyUsage.get() * env.dt;
	if (owner->getEnergy() < use)
		return;
	if (!env.fighters || env.fighters->size() == 0)
		currentTarget = nullptr;
	scanTimer -= env.dt;
	if (scanTimer <= 0 && env.fighters)
		scan(owner);
	owner->addEnergy(-use);
}

void Radar::keyDown(FightingObject*)
{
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
	element->SetAttribute("crossNum", getCrossNum(crossFn));
	linkWithStats(parent, element,
		{{"range", &range}, {"energyUsage", &energyUsage}, {"scanRate", &scanRate}, {"precision", &precision}});
}
