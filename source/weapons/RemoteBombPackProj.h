#ifndef BRANTORA_WEAPONS_REMOTEBOMBPACKPROJ_H
#define BRANTORA_WEAPONS_REMOTEBOMBPACKPROJ_H

#include "weapons/KindProj.h"

// The remote bomb: flies straight until its weapon sets it off, it touches a
// fighter, a piece of junk or a wall, or its life runs out, then bursts once
// into 40 fragments that fly outwards. Its weapon links itself to the bomb
// while it flies (the bomb's `weapon`, the weapon's remote projectile); the
// bomb clears that link when it bursts or is deleted unburst, the weapon
// when it is reset or deleted first.
class RemoteBombPackProj : public KindProj<PROJ_REMOTE_BOMB_PACK> {
public:
	// The ten arguments of every projectile.
	RemoteBombPackProj(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
		int damage, int range, float speed);
	~RemoteBombPackProj() override;

	static const int fragmentCount = 40;

	// The fragments' base speed: the weapon's speed without the owner's boost.
	float fragmentSpeed;
	// A third of the weapon's range.
	float fragmentRange;

	// The common hit handling without a team test (which leaves a dead
	// object alone), then the burst.
	void hitObj(CObject* obj) override;
	void hitWall(CObject* wall) override;
	// The burst; later calls do nothing.
	void destroy() override;

	bool hasBurst() const { return burst; }

private:
	void contact(CObject* obj);
	void releaseWeapon();

	bool burst = false;
};

#endif
