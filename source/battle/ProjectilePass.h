#ifndef BRANTORA_BATTLE_PROJECTILEPASS_H
#define BRANTORA_BATTLE_PROJECTILEPASS_H

// The per-frame pass over the projectiles in flight: each moves itself, is
// wrapped into the world, has its beam swept forward when it is a laser or
// is offered every fighter it touches otherwise, is offered every piece of
// junk and wall that it touches, and leaves the battle once its lifetime is
// over, after that frame's contacts.
void compProjectiles();

#endif
