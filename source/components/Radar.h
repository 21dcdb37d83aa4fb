#ifndef BRANTORA_COMPONENTS_RADAR_H
#define BRANTORA_COMPONENTS_RADAR_H

#include <SDL.h>

#include "components/Component.h"
#include "components/CrossHairs.h"
#include "components/RadarDef.h"

class CObject;

// The part that chooses its fighter's target: every 1 / scanRate seconds it
// takes the nearest hostile fighter in play within its range, across the
// world's wrap. It also holds the cross-hair the HUD marks the target with
// and a switch with a quick-toggle lock.
class Radar : public Component {
public:
	explicit Radar(const RadarDef& def);

	// Scan radius in pixels.
	Upgradable<int> range;
	// Energy per second while the radar works.
	Upgradable<float> energyUsage;
	// Seconds until the next scan.
	float scanTimer = 0;
	// Scans per second.
	Upgradable<float> scanRate;
	// What the display shows.
	bool projectiles, missiles, mines, obstacles;
	bool enabled = true;
	// The fighter's target, null for none; not owned.
	FightingObject* currentTarget = nullptr;
	// Lead of the cross-hair against the target's motion.
	Upgradable<float> precision;
	// A pixel value of the screen format.
	Uint32 crossColor;
	// Null for no cross-hair.
	CrossFn crossFn;
	// What the target box shows.
	int infoFlags = 125;
	// Squared distance of the target of the last display scan.
	float targetDistSq = 0;
	// Battle clock (ms) of the last accepted toggle.
	int lastToggleTime = 0;
	int toggleCount = 0;
	bool toggleLocked = false;

	// One frame of a computer pilot's radar: with the energy for it, the
	// scan when it is due and the energy it uses; switched off, no target.
	void comp(FightingObject* owner) override;
	void saveComponent(TiXmlElement* parent) override;

	// Switches the radar on or off, with the quick-toggle lock.
	void keyDown(FightingObject* owner);
	// One drawn frame of a human pilot's radar: the display in the view's
	// top-left corner (the two ints play no part), the aim marks, the scan
	// when it is due and the energy it uses. Switched off it shows only the
	// display's rim and view outline and has no target. A due scan runs
	// also while no time passes (the countdown), which spends nothing.
	void compr(FightingObject* owner, int, int, SDL_Rect view);
	// The target box in the view's top-right corner: what infoFlags asks for.
	void drawTargetInfo(SDL_Rect view);
	// Where drawTargetInfo draws the box for the current target: at least
	// 100 x 100 from the view's top-right corner, wider and higher as its
	// lines need, never wider than the view.
	SDL_Rect targetInfoBox(const SDL_Rect& view) const;

protected:
	// Makes the nearest candidate strictly within range the target (null
	// when there is none) and restarts the scan timer; returns the squared
	// distance of the target, range² when none was found.
	float scan(FightingObject* owner);
	// The squared distance from the owner to a point, the point truncated to
	// whole pixels and moved to its wrap-around image nearest the owner.
	static float wrappedDistSq(const CObject* owner, float x, float y);
	// range², without overflow.
	float rangeSq() const;
	// The point truncated to whole pixels and moved to its wrap-around image
	// nearest the owner.
	static void wrapNear(const CObject* owner, float x, float y, int& px, int& py);

private:
	struct Display;
	struct TargetBox;
	TargetBox targetBox(const SDL_Rect& view) const;
	// The parts of the display, in drawing order.
	void drawAimMarks(FightingObject* owner, const SDL_Rect& view);
	void drawFighterMarks(FightingObject* owner, const Display& display);
	void drawObstacleMarks(const Display& display);
	void drawProjectileMarks(FightingObject* owner, const Display& display);
};

#endif
