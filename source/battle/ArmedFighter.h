#ifndef BRANTORA_BATTLE_ARMEDFIGHTER_H
#define BRANTORA_BATTLE_ARMEDFIGHTER_H

#include "battle/FightingObject.h"
#include "media/draw/ASAnimation.h"

class TurnedPictures;

// A fighter built from parts: the ten owned part slots with their getters and
// setters, the held power-up, the heading and turning, the shields, the team
// and the operations that only pass a request on to a part (energy, shields,
// turning, stealth, the special), the damage, disabling and destruction, and
// the drawing. Ships and turrets share it; what moves and fires differently
// stays in each of them, and what they take and show differently is asked of
// them through the protected hooks.
class ArmedFighter : public FightingObject {
public:
	// Deletes the parts present, in slot order, then the held power-up.
	~ArmedFighter() override;

	bool turning = false;
	// Degrees, 0 along +x and growing toward +y.
	float direction = 0;
	bool exploding = false;
	ASAnimation explosion;
	float shields = 0;
	// Owned parts, null when empty.
	Reactor* reactor = nullptr;
	Stealth* stealth = nullptr;
	ShieldGen* shieldGen = nullptr;
	Engine* engine = nullptr;
	Boosters* boosters = nullptr;
	Radar* radar = nullptr;
	Hull* hull = nullptr;
	Special* special = nullptr;
	WeaponBase* weapon1 = nullptr;
	WeaponBase* weapon2 = nullptr;
	// Owned.
	Powerup* powerup = nullptr;
	int team = 0;
	int autoAim = 2;
	bool active = true;

	void changeImage(int id) override;
	bool isActive() override { return active; }
	bool isStealthyToRadar() override;
	bool isStealthyToSight() override;
	int getTeam() override { return team; }
	void setTeam(int newTeam) override { team = newTeam; }
	// The hull's hit points truncated toward zero; 0 without a hull.
	int getHP() override;
	// The parts' part of a new battle: velocity, the weapons, a full reactor
	// and hull, an unstalled shield generator, no shields, the stealth
	// device off, no target, in action.
	void reset() override;
	void reloadDeadImage() override;
	void changeDetailColor() override;
	CObject* getTarget() override;
	// 0 without a reactor or when it holds no energy at all.
	float getNormalizedEnergy() override;
	float getEnergy() override;
	float getMaxEnergy() override;
	void addEnergy(float amount) override;
	void setShields(float value) override { shields = value; }
	void stallShieldGen() override;
	float getTurnPower() override;
	void turnLeft() override;
	void turnRight() override;
	void stopTurning() override { turning = false; }
	float getVel() override;
	int getAutoAim() override { return autoAim; }
	bool canAttack() override { return true; }
	int getNumWeapons() override;
	float getDirection() override { return direction; }
	void setDirection(float degrees) override { direction = degrees; }
	void addDirection(float degrees) override { direction += degrees; }
	void enableStealth() override;
	void disableStealth() override;
	void specialPress() override;
	void specialRelease() override;
	float getShields() override { return shields; }
	// Kept within 0 and the generator's maximum; nothing without a generator.
	void addShields(float amount) override;
	WeaponBase* getWeapon(int n) override;
	Stealth* getStealth() override { return stealth; }
	ShieldGen* getShieldGen() override { return shieldGen; }
	Hull* getHull() override { return hull; }
	Radar* getRadar() override { return radar; }
	Special* getSpecial() override { return special; }
	Reactor* getReactor() override { return reactor; }
	Engine* getEngine() override { return engine; }
	Boosters* getBoosters() override { return boosters; }
	void setWeapon(int n, WeaponBase* w) override;
	void setStealth(Stealth* s) override { stealth = s; }
	void setShieldGen(ShieldGen* s) override { shieldGen = s; }
	void setHull(Hull* h) override { hull = h; }
	void setRadar(Radar* r) override { radar = r; }
	void setSpecial(Special* s) override { special = s; }
	void setReactor(Reactor* r) override { reactor = r; }
	void setEngine(Engine* e) override { engine = e; }
	void setBoosters(Boosters* b) override { boosters = b; }
	Powerup* getPowerup() override { return powerup; }
	void setPowerup(Powerup* p) override { powerup = p; }

	// A direct hit goes whole to the hull. Otherwise, of a hit of 7 or more, 6
	// points are absorbed and the rest is taken from the shields (which may
	// stall their generator), what they cannot take off the hull. True when
	// the hit disabled the fighter. A fighter without a hull loses no hit points.
	bool damage(int amount, bool direct) override;
	// Taken straight off the hull; the flag is not used.
	virtual bool damageHull(float amount, bool flag);
	// (x, y) is the fighter's centre on the screen, view the screen area it is
	// drawn into, isFocus whether it is the view's own fighter. What moves
	// on (the smoke, the explosion) does so at every call; the pictures, the
	// bars and the name are left out when they would miss the view.
	void draw(int x, int y, SDL_Rect view, bool isFocus) override;
	// The picture last drawn (the working picture before the first draw).
	SDL_Surface* getImage() override;

	// Draws by turning the picture afresh at every call instead of taking it
	// from the table of turned pictures; for comparisons only.
	static bool turnEveryDraw;

protected:
	// The common construction: kind, name, drop chance 7, detail colour red,
	// the registry picture with its wreck and shield picture 28, the stopped
	// explosion, mass 10 and a radius of half the picture's width (20 without
	// a picture).
	ArmedFighter(int kind, int imageId, const std::string& name);

	// Position by velocity; then a speed above cap is cut to it and the speed
	// falls by slowing, a speed within slowing of 0 stopping dead.
	void moveAndSlow(float cap, float slowing);
	// Turns by spin while turning (else no spin) and steps the held power-up,
	// deleting it once it is spent.
	void turnAndStepPowerup();
	// One frame of each part present but the weapons, in the order stealth
	// device, reactor, shield generator, engine, boosters, hull, special.
	void compParts();
	// Whether a stealth value hides this fighter.
	virtual bool hidesAt(float value) { return value >= 0.9f; }
	// Appends the element, named elementName, of the profile format: the
	// seven attributes, then each part present in the order boosters,
	// engine, hull, radar, stealth device, reactor, shield generator,
	// special, weapon 1, weapon 2.
	void saveFighter(TiXmlElement* parent, const char* elementName);
	// The power-up, when one is held, takes a fire press; it is deleted once used.
	void offerPressToPowerup();
	// The slot of weapon n (1 or 2), null for another n.
	WeaponBase** weaponSlot(int n);

	// What a hit does beyond the shared rules: when the shields held it, when
	// they gave way, and when the fighter died.
	virtual void shieldsHeld() {}
	virtual void shieldsGaveWay() {}
	virtual void leavePod() {}
	// Whether the fighter dies at the first hit that disables it.
	virtual bool diesWhenDisabled() { return false; }
	// Whether the own fighter of a view is darkened while hidden from sight.
	virtual bool darkensWhenHidden() { return false; }
	// Whether the shield picture is shown now.
	virtual bool showsShield() { return active && shields > 0; }
	// Whether the bars and the name are shown.
	virtual bool showsBars(bool isFocus) { return !isFocus; }

private:
	// Step 9 of a hit: the hull below 0 disables and may kill; wasAlive says
	// whether the hull was above 0 before the hit.
	bool afterHullLoss(bool wasAlive);
	void startExplosion();
	// The ripples and light bursts of a destruction, into the battle's effects.
	void addDestructionEffects();
	// Draws the explosion centred on (x, y); it runs on while passes are left.
	void drawExplosion(int x, int y);
	bool isSmoking();
	// The picture to draw, turned by the heading: the picture the special
	// offers while it offers one, else as below.
	SDL_Surface* pictureToDraw(int flash, bool darken);
	// The picture to draw: the wreck while disabled, else the picture, painted
	// with the smoke flash (0 red, 1 yellow) or darkened when asked.
	SDL_Surface* turnAfresh(int flash, bool darken);
	SDL_Surface* turnFromTable(int flash, bool darken);
	// The source turned by the heading into the fighter's own picture into
	// (what it held is freed), painted while active.
	SDL_Surface* turnInto(SDL_Surface*& into, SDL_Surface* source, int flash, bool darken);
	// Paints a picture that belongs to this fighter.
	static void paint(SDL_Surface* pic, int flash, bool darken);
	// A copy of the picture in the fighter's reused scratch picture.
	SDL_Surface* scratchCopy(SDL_Surface* picture);
	void releaseTables();
	bool meetsView(int x, int y, SDL_Surface* pic, const SDL_Rect& view, bool bars);

	// Tables of the turned picture and wreck, taken at the first draw.
	TurnedPictures* turnedShip = nullptr;
	TurnedPictures* turnedWreck = nullptr;
	SDL_Surface* scratch = nullptr;
	// The special's picture, turned afresh at each draw that shows it.
	SDL_Surface* turnedLook = nullptr;
	// What getImage answers once the fighter has been drawn.
	SDL_Surface* drawn = nullptr;
};

#endif
