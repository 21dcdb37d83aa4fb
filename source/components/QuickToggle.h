#ifndef BRANTORA_COMPONENTS_QUICKTOGGLE_H
#define BRANTORA_COMPONENTS_QUICKTOGGLE_H

// The switch of a part that a pilot toggles by key (the radar, the reactor):
// each press flips `on`, except that the fourth of four presses that each
// follow the one before within 1000 ms locks it on. While locked every press
// forces it on; the first press more than 2000 ms after the locking press
// unlocks it and flips it. `now` is the battle clock in ms; the other
// arguments are the part's own fields. True when this press locked it.
bool quickToggle(bool& on, int& lastToggleTime, int& toggleCount, bool& toggleLocked, double now);

#endif
