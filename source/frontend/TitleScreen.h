#ifndef BRANTORA_FRONTEND_TITLESCREEN_H
#define BRANTORA_FRONTEND_TITLESCREEN_H

// The title screen: the title picture under a drifting star field, faded in
// at the first showing, with three pages of text in turn (version, credits,
// what the full version brings). Returns 2 for a press once the third page
// has been shown, -1 for a quit event or the escape button.
int titleScreen(bool firstTime);

#endif
