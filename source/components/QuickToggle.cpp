/*
 * Flips a key-driven switch and counts quick presses toward a lock; the caller keeps the four
 * state fields between presses.
 */
#include "components/QuickToggle.h"

bool quickToggle(bool& on, int& lastToggleTime, int& toggleCount, bool& toggleLocked, double now)
{
	if (toggleLocked) {
		on = true;
		if (now - lastToggleTime > 2000)
			toggleLocked = false;
	}
	if (toggleLocked)
		return false;
	// Just after an unlock `on` was forced true, so the unlocking press turns it off.
	on = !on;
	bool locked = false;
	if (now - lastToggleTime < 1000) {
		++toggleCount;
		if (toggleCount > 2) {
			toggleCount = 0;
			toggleLocked = true;
			locked = true;
		}
	} else {
		toggleCount = 0;
	}
	lastToggleTime = int(now);
	return locked;
}
