/*
 * Fills a JoystickInfo from the joystick array that TN::Reset opened, asking SDL for the stick's
 * name and its counts of axes, buttons, hats and balls.
 */
#include "media/input/TNJoystickInfo.h"

#include "media/input/TNState.h"

namespace TN {

bool JoystickInfo::load(unsigned i)
{
	*this = JoystickInfo();
	// The gate fails while Reset has not run or i is past the count; the record then stays zeroed.
	if (!joystickOpen(i))
		return false;
	index = i;
	joystick = joysticks[i];
	name = SDL_JoystickName(i);
	numAxes = SDL_JoystickNumAxes(joystick);
	numButtons = SDL_JoystickNumButtons(joystick);
	numHats = SDL_JoystickNumHats(joystick);
	numBalls = SDL_JoystickNumBalls(joystick);
	return true;
}

}
