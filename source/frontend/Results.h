#ifndef BRANTORA_FRONTEND_RESULTS_H
#define BRANTORA_FRONTEND_RESULTS_H

class HumanPlayer;

// Settles the battle for each of the n human players and shows the results
// screen ("results" to the frame hook) until a mouse button, the escape
// button or Return is pressed: kills and their bounties from every fighter of
// the battle, the carried credits back into the profile, a win for a complete
// objective, the hull's repairs paid. Player i's objective is entry i of
// env.objectives. Quitting the program on this screen ends it at once, with
// nothing saved.
void endGame(HumanPlayer** players, int n);

#endif
