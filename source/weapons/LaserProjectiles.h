#ifndef BRANTORA_WEAPONS_LASERPROJECTILES_H
#define BRANTORA_WEAPONS_LASERPROJECTILES_H

#include "weapons/KindProj.h"

// What tells the two beams apart: their length (the reach of the hit scan)
// and colour.
struct LaserBeam {
	ProjectileKindId id;
	int length;
	Uint8 r, g, b;
};

// The base of the hit-scan beams. When it is made a beam hits the nearest
// fighter across its line, ahead of it, and ends at that fighter; it then
// stays in the projectile list until its life is over, drawn as a line while
// it has hit nothing, its start swept forward along it by the projectile pass
// so that it hits the junk it passes. Its position is the beam's start and
// its velocity fields hold the beam, from the start to the end point.
class LaserProj : public Projectile {
public:
	// Beam y / beam x, and start y - slope x start x; both 0 for a beam along
	// the y axis, which has no slope.
	float slope = 0;
	float intercept = 0;
	// Until the projectile pass has seen the beam once.
	bool firstFrame = true;
	// The line's colour and the colour of its hits' bursts; white until the
	// kind's own colour is set, after the hit scan.
	Uint32 beamColor = 0xffffff;
	// 0 no hit yet, 1 a hit in this frame, 2 a hit in an earlier frame.
	int hitState = 0;

	// Whether the beam's line passes within the object's radius and the
	// object lies within 75 degrees of the heading, taken at the object's
	// image nearest the start. `reach` is not used.
	bool checkCollision(CObject* obj, int reach, float heading);

	// Ends the hit of the last frame; spends a beam with 50 px or less left
	// after its first frame.
	bool comp() override;
	// The line, unless the beam has hit something in an earlier frame.
	void draw(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex) override;
	// A burst at the beam's end, kill credit and drop, damage and a push away
	// from the owner; dead objects and team mates of the owner are passed.
	void hitObj(CObject* obj) override;

	// For the projectile pass, whose sweep moves the start 50 px a frame:
	// clears the first-frame mark and tells whether the start stays where it
	// is in this frame (the first frame, or a spent beam).
	static bool holdsStart(Projectile* laser);
	// The projectile pass's sweep of one frame, after the wrap: unless the
	// start holds, it moves 50 px along the heading and the end stays.
	static void sweep(Projectile* laser);
	// How far the sweep moves the start in each frame after the first.
	static constexpr float sweepStep = 50;

protected:
	// The beam along the heading, as long as the kind's reach whatever the
	// speed, then the hit scan over the fighters in play.
	LaserProj(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading, FightingObject* owner,
		CObject* target, int damage, int range, float speed);

private:
	// The whole world sizes (in px) that move the object to its image nearest
	// the start, found on positions in whole pixels.
	void shiftNearStart(const CObject* obj, int& dx, int& dy) const;
	// The nearest fighter across the line, other than the owner, or null.
	FightingObject* scan();
	// Whether 50 px or less of the beam remain after its first frame.
	bool spent() const;

	const LaserBeam& beam;
};

// The argon laser's beam, 1200 px of red.
class ArgonLaserProj : public KindProj<PROJ_ARGON_LASER, LaserProj> {
public:
	using KindProj::KindProj;
};

// The pulse laser's beam, 800 px of blue.
class PulseLaserProj : public KindProj<PROJ_PULSE_LASER, LaserProj> {
public:
	using KindProj::KindProj;
};

#endif
