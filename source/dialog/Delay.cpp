/*
 * Counts a pause down by the scene's frame time; start restores the full length on each arrival.
 */
#include "dialog/Delay.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

#include <sstream>

namespace Dialog {

Delay::Delay(float seconds) : seconds(seconds), length(seconds) {}

void Delay::debug(Scene&)
{
	std::ostringstream line;
	line << "Delay for " << length << " seconds";
	printLine(line.str());
}

bool Delay::update(Scene& scene)
{
	seconds -= scene.dt;
	// A length of 1.5 at dt 0.5 ends on the third update.
	return seconds > 0;
}

void Delay::start(Scene&)
{
	seconds = length;
}

}
