#ifndef BRANTORA_BATTLE_FRONTENDSERVICES_H
#define BRANTORA_BATTLE_FRONTENDSERVICES_H

class Typerra;

// What the battle world asks of the front end, which stands above it and
// installs its own services before start-up (installFrontEnd): the menu flow
// that start-up hands control to, the question box of the battle's pause,
// the freeing of the team data that the last battle set-up left for
// shutdown, and its own part of start-up. A service not installed does
// nothing: start-up goes on to shutdown at once, the escape button pauses
// nothing, shutdown frees no team data.
struct FrontEndServices {
	// The whole menu flow; returns when the program is to end.
	void (*menus)() = nullptr;
	// The modal question box: the message over count buttons labelled label0
	// and count - 1 further const char* labels; the index of the button chosen.
	int (*popup)(Typerra& font, const char* message, int count, const char* label0, ...) = nullptr;
	// Frees the per-team fighter lists, team arrows and escape pods of the
	// last battle set-up.
	void (*freeTeamData)() = nullptr;
	// The front end's part of start-up, once the data are read: it removes
	// what saves of earlier runs left unfinished.
	void (*atStartUp)() = nullptr;
};

// Installs the services; FrontEndServices() removes them.
void setFrontEndServices(const FrontEndServices& services);
// The services installed now.
const FrontEndServices& frontEndServices();

#endif
