#ifndef BRANTORA_BATTLE_PROJECTILEPASS_H
#define BRANTORA_BATTLE_PROJECTILEPASS_H

class Projectile;

// The per-frame pass over the projectiles in flight: each moves itself, is
// wrapped into the world, is offered every fighter (lasers aside), piece of
// junk and wall that it touches, and leaves the battle once its lifetime is
// over, after that frame's contacts.
void compProjectiles();

// Clears a laser beam's first-frame mark and tells whether it was set.
typedef bool (*LaserFirstFrame)(Projectile* laser);
// The laser kinds install the reader of their first-frame mark; without one
// every laser counts as past its first frame.
void setLaserFirstFrame(LaserFirstFrame take);

#endif
