/*
 * Runs the computer side of a battle frame: each computer pilot's step in list order, then the
 * radar step of each computer fighter that carries a radar.
 */
#include "battle/ComputerPass.h"

#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "components/Radar.h"

void compComputers()
{
	List<ComputerPlayer*>& computers = *env.computers;
	computers.reset();
	while (computers.ready())
		computers.iterate()->comp();

	// The human ships' radars step inside the HUD drawing instead.
	radarEShips();
}

void radarEShips()
{
	List<FightingObject*>& fighters = *env.cpuFighters;
	fighters.reset();
	while (fighters.ready()) {
		FightingObject* f = fighters.iterate();
		if (Radar* radar = f->getRadar())
			radar->comp(f);
	}
}
