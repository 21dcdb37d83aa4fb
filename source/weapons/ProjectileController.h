#ifndef BRANTORA_WEAPONS_PROJECTILECONTROLLER_H
#define BRANTORA_WEAPONS_PROJECTILECONTROLLER_H

class Projectile;

// A force that a projectile applies to itself every frame (the wave cannon's
// sideways swing). The projectile that holds a controller owns it and
// deletes it through this class.
class ProjectileController {
public:
	virtual ~ProjectileController() = default;

	// One frame of dt seconds of the force on p.
	virtual void applyForces(Projectile* p, float dt) = 0;
};

#endif
