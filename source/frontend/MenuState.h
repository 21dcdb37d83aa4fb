#ifndef BRANTORA_FRONTEND_MENUSTATE_H
#define BRANTORA_FRONTEND_MENUSTATE_H

// The states of the menu flow (redirectMenu): each screen returns the state
// the flow goes on to. Only the title screen and the single-player flow keep
// it going; every other state ends it.
enum MenuState {
	MENU_QUIT = -1,
	MENU_TITLE = 1,
	MENU_SINGLE_PLAYER = 2,
	// Ends the flow; no screen returns it.
	MENU_CLOSED = 3,
	// Turns into MENU_CLOSED; no screen returns it.
	MENU_CLOSING = 4,
};

#endif
