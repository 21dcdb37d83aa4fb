#ifndef BRANTORA_WEAPONS_STRAIGHTPROJECTILES_H
#define BRANTORA_WEAPONS_STRAIGHTPROJECTILES_H

#include "weapons/KindProj.h"

// The shots that fly straight at constant velocity (changed only by hits,
// blasts and the force abilities) and hit through the common hit handling
// with the flags of their table row. Each takes the ten arguments of every
// projectile: x, y, vx, vy, heading, owner, target, damage, range, speed.
template <ProjectileKindId K>
class StraightProj : public KindProj<K> {
public:
	using KindProj<K>::KindProj;
};

// The plain shells of the cannons and guns.
class ShellCannonProj : public StraightProj<PROJ_SHELL_CANNON> {
public:
	using StraightProj::StraightProj;
};
class DroneCannonProj : public StraightProj<PROJ_DRONE_CANNON> {
public:
	using StraightProj::StraightProj;
};
class GatlingCannonProj : public StraightProj<PROJ_GATLING_CANNON> {
public:
	using StraightProj::StraightProj;
};
class ChaingunProj : public StraightProj<PROJ_CHAINGUN> {
public:
	using StraightProj::StraightProj;
};
class SniperCannonProj : public StraightProj<PROJ_SNIPER_CANNON> {
public:
	using StraightProj::StraightProj;
};
// Light pellets, five to a shot.
class SpreadCannonProj : public StraightProj<PROJ_SPREAD_CANNON> {
public:
	using StraightProj::StraightProj;
};
// Light shells, three in a line.
class AssaultCannonProj : public StraightProj<PROJ_ASSAULT_CANNON> {
public:
	using StraightProj::StraightProj;
};
// The heavy slug, twice a shell's push.
class SlugCannonProj : public StraightProj<PROJ_SLUG_CANNON> {
public:
	using StraightProj::StraightProj;
};
// Passes through what it hits, damaging it in every frame of the overlap.
class RipperCannonProj : public StraightProj<PROJ_RIPPER_CANNON> {
public:
	using StraightProj::StraightProj;
};
// Bounces off what it hits until its life ends.
class RicochetCannonProj : public StraightProj<PROJ_RICOCHET_CANNON> {
public:
	using StraightProj::StraightProj;
};
// Passes destructible walls, stops at indestructible ones.
class ProjectorCannonProj : public StraightProj<PROJ_PROJECTOR_CANNON> {
public:
	using StraightProj::StraightProj;
};
// A fragment of the remote bomb.
class ShrapnelProj : public StraightProj<PROJ_SHRAPNEL> {
public:
	using StraightProj::StraightProj;
};

// The charge launcher's plasma ball. The weapon gives it a picture scaled by
// the charge, which the ball owns from then on.
class ChargeLauncherProj : public StraightProj<PROJ_CHARGE_LAUNCHER> {
public:
	using StraightProj::StraightProj;
	~ChargeLauncherProj() override;

	// Takes the scaled copy (owned; a copy given before is freed) as the
	// picture and sets the radius to half its width.
	void setChargedPicture(SDL_Surface* copy);

private:
	SDL_Surface* chargedPicture = nullptr;
};

#endif
