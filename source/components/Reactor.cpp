/*
 * Keeps a ship's energy store: each frame either recovers from a stall or, when on, charges toward
 * energyMax with a random extra, and addEnergy keeps spending and refills within 0 and energyMax.
 * keyDown runs the shared quick-toggle switch; the press that locks the reactor on also sends a
 * distress signal, a message and a map point, to every human player of the battle.
 */
#include "components/Reactor.h"

#include <tinyxml.h>

#include "battle/DistressPoint.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "components/QuickToggle.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/text/Fonts.h"

#include <cstdio>

namespace {

// How long each distress message stays shown.
const int distressMessageMs = 2000;

Message* distressMessage(const HumanPlayer* sender, const HumanPlayer* receiver, int now)
{
	Message* message = new Message;
	// The sender reads its own wording; every other player reads the sender's name.
	if (receiver == sender) {
		message->text = "::Distress signal activated::";
	} else {
		char text[256];
		// A name too long for the buffer is cut short.
		std::snprintf(text, sizeof text, "::%s released a distress signal::", sender->name.c_str());
		message->text = text;
	}
	message->font = &RB14Font;
	message->startTime = now;
	message->duration = distressMessageMs;
	return message;
}

DistressPoint* distressPoint(FightingObject* source, int now)
{
	DistressPoint* point = new DistressPoint;
	point->source = source;
	// The point stays where the ship was at the signal, truncated to whole pixels.
	point->x = int(source->x);
	point->y = int(source->y);
	point->time = now;
	point->color = SDL_MapRGB(RGB_getFormat(), 255, 0, 0);
	return point;
}

// One message to each human player of the battle, and one distress point at
// the sender's ship for each of them. A sender without a ship marks no point.
void sendDistressSignal(HumanPlayer* sender, double now)
{
	// Empty player slots are skipped.
	for (int i = 0; i < env.numPlayers; ++i) {
		HumanPlayer* receiver = env.players[i];
		if (!receiver)
			continue;
		receiver->messages->add(distressMessage(sender, receiver, int(now)));
		if (sender->object)
			env.distressPoints->add(distressPoint(sender->object, int(now)));
	}
}

} // namespace

Reactor::Reactor(const ReactorDef& def)
	: Component(def), charge(def.charge), variance(def.variance), reliability(def.reliability),
	  stallCharge(def.stallCharge), energyMax(def.energyMax)
{
	loadPicture();
	description = "The reactor generates and stores energy for ship functions.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nCharge: %.1f  Variance: %.0f  \nReliability: %d  StallCharge: %.0f  "
				 "EnergyMax: %.0f",
		cost, mass, charge.get(), variance.get(), reliability.get(), stallCharge.get(), energyMax.get());
	setKind(COMP_REACTOR, true);
	addUpgradables({{"charge", &charge}, {"variance", &variance}, {"reliability", &reliability},
		{"stallCharge", &stallCharge}, {"energyMax", &energyMax}});
}

void Reactor::comp(FightingObject*)
{
	if (stalled) {
		// At a stallCharge of 25 a stall lasts four seconds from 0; no energy is made meanwhile,
		// even when on.
		stallProgress += stallCharge.get() * env.dt;
		if (stallProgress >= 100)
			stalled = false;
	} else if (on) {
		// Charge per second plus randf(0, variance), scaled by the frame's time: charge 10 at dt
		// 0.02 adds 0.2 plus the extra.
		energy += (charge.get() + randf(0, variance.get())) * env.dt;
		if (energy > energyMax.get())
			energy = energyMax.get();
	}
	// Keeps the store from staying below 0 whichever branch ran.
	if (energy < 0)
		energy = 0;
}

void Reactor::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Reactor");
	linkWithStats(parent, element,
		{{"charge", &charge}, {"variance", &variance}, {"reliability", &reliability}, {"stallCharge", &stallCharge},
			{"energyMax", &energyMax}});
}

void Reactor::addEnergy(float amount)
{
	energy += amount;
	// Negative results go to 0 first, then anything above energyMax is cut back to it.
	if (energy < 0)
		energy = 0;
	if (energy > energyMax.get())
		energy = energyMax.get();
}

void Reactor::keyDown(HumanPlayer* player)
{
	const double now = env.clock;
	// A distress signal goes out only on the locking press and only with a player; pressing while
	// locked keeps the reactor on and sends nothing.
	if (quickToggle(on, lastToggleTime, toggleCount, toggleLocked, now) && player)
		sendDistressSignal(player, now);
}
