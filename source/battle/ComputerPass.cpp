#include "battle/ComputerPass.h"

#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"

void compComputers()
{
	List<ComputerPlayer*>& computers = *env.computers;
	computers.reset();
	while (computers.ready())
		computers.iterate()->comp();
}
