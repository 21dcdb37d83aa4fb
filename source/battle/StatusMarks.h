#ifndef BRANTORA_BATTLE_STATUSMARKS_H
#define BRANTORA_BATTLE_STATUSMARKS_H

#include <string>

class Hull;
class ShieldGen;

// The marks a view shows beside a fighter it does not follow, for a picture
// centred on the screen position (sx, sy).

// A frame 10 x 50 px to the right of the picture, with the hull bar and, with a
// shield generator, the shield bar over it, each filled from the bottom in
// proportion to its maximum. A bar whose maximum is not above 0 is left out.
void drawStatusBars(int sx, int sy, Hull* hull, ShieldGen* shieldGen, float shields);
// The name centred 25 px below a picture picH px tall.
void drawStatusName(int sx, int sy, int picH, const std::string& name);

#endif
