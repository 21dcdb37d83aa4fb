/*
 * Runs a stealth device's charge cycle each frame. It drains while on and refills while off, and
 * it forces itself off with a delay once the charge is spent. set is the player's switch, and
 * reset prepares the device for a battle.
 */
#include "components/Stealth.h"

#include <tinyxml.h>

#include "battle/Environment.h"

Stealth::Stealth(const StealthDef& def)
	: Component(def), recharge(def.recharge), drain(def.drain), sight(def.sight), radar(def.radar), delay(def.delay)
{
	loadPicture();
	description = "A Stealth device renders your ship invisible to radar or sight for a short time.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nRecharge: %.1f  Drain: %.1f  Sight: %.2f  Radar: %.2f  Delay: %f", cost,
		mass, recharge.get(), drain.get(), sight.get(), radar.get(), delay.get());
	setKind(COMP_STEALTH, false);
	addUpgradables(
		{{"recharge", &recharge}, {"drain", &drain}, {"sight", &sight}, {"radar", &radar}, {"delay", &delay}});
}

void Stealth::comp(FightingObject*)
{
	if (delayTimer > 0)
		delayTimer -= env.dt;
	if (active) {
		// The switch-off happens on the frame after the charge crosses zero, so the charge may end
		// slightly below it; drain 25 empties a full charge in 4 seconds.
		if (stealthCharge <= 0) {
			active = false;
			delayTimer = delay.get();
			return;
		}
		stealthCharge -= drain.get() * env.dt;
	} else if (stealthCharge < 100) {
		stealthCharge += recharge.get() * env.dt;
	} else {
		stealthCharge = 100;
	}
}

void Stealth::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Stealth");
	linkWithStats(parent, element,
		{{"recharge", &recharge}, {"drain", &drain}, {"sight", &sight}, {"radar", &radar}, {"delay", &delay}});
}

void Stealth::set(bool on)
{
	if (on && !active) {
		// A request made during the delay is dropped, not kept for later.
		if (delayTimer <= 0)
			active = true;
	} else if (!on && active) {
		active = false;
		delayTimer = delay.get();
	}
}

void Stealth::reset()
{
	stealthCharge = 100;
	delayTimer = 0;
	active = false;
}
