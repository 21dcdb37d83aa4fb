#ifndef BRANTORA_BATTLE_POWERUPKINDS_H
#define BRANTORA_BATTLE_POWERUPKINDS_H

#include <SDL.h>

#include "battle/Powerup.h"
#include "media/draw/ImageTables.h"

// The power-up kinds, in the order of the kind table (and of their pictures).
// A new kind is an entry here, a row of the table and its class below.
enum PowerupKindId {
	PU_POWER,
	PU_DEFENSE,
	PU_SPEED,
	PU_RANGE,
	PU_ENERGY,
	PU_SHIELD,
	PU_STEALTH,
	PU_DASH,
	PU_LAUNCH,
	PU_CREDITS,
	PU_KIND_COUNT
};

// What tells one power-up kind from another: its colour, how long it runs,
// its share of the drop roll, its picture and the class that is made of it.
struct PowerupKind {
	PowerupKindId id;
	Uint8 r, g, b;
	// Milliseconds from the pick-up until a timed kind ends; 0 for the others.
	int durationMs;
	// A drop roll below the chance gives this kind when it falls from
	// rollFrom up to (not including) rollTo percent of the chance. The shares
	// of the kinds do not overlap.
	int rollFrom, rollTo;
	// The picture, which goes into slot `id` of powerupImage, and its id in
	// the image registry.
	KindPicture picture;
	// A new free power-up of the kind.
	Powerup* (*make)(float x, float y, float vx, float vy);
};

// One row per kind, indexed by PowerupKindId.
extern const PowerupKind powerupKinds[PU_KIND_COUNT];

// A new free power-up of the kind.
Powerup* newPowerup(PowerupKindId id, float x, float y, float vx, float vy);
// The picture of the kind, for the image tables (setPowerupPictures).
KindPicture powerupPicture(int kind);

// The kinds that sit in the ship's slot once picked up: the ship's power-up
// is reset and deleted, this one takes its place and leaves the free list,
// then its own effect starts. A held one follows its holder.
class AttachedPowerup : public Powerup {
public:
	void start(FightingObject* ship) override;

protected:
	AttachedPowerup(const PowerupKind& kind, float x, float y, float vx, float vy);

	// The kind's own start, after the ship holds it.
	virtual void begin(FightingObject*) {}
	void follow(FightingObject* holder);
	// The translucent disc over the holder in the holder's view.
	void drawDisc(int view);
};

// The kinds that run for a time after the pick-up, drawn as a disc over the
// holder; when the time is over they reset and are no longer held.
class TimedPowerup : public AttachedPowerup {
public:
	void comp(FightingObject* holder) override;
	void draw(int view) override;
	void reset(FightingObject*) override {}

protected:
	TimedPowerup(const PowerupKind& kind, float x, float y, float vx, float vy);

	// The kind's work in each frame it is still held.
	virtual void during(FightingObject*) {}
	// Milliseconds since the pick-up.
	int runningMs() const;
	virtual bool discShown() { return true; }

	int durationMs;
};

// The kinds that act once at the pick-up and are then spent: they leave the
// free list, attach to nothing and send out two ripples. The pick-up pass
// frees them once their start has returned.
class InstantPowerup : public Powerup {
public:
	void start(FightingObject* ship) override;
	void comp(FightingObject*) override {}
	void draw(int) override {}
	void reset(FightingObject*) override {}

protected:
	InstantPowerup(const PowerupKind& kind, float x, float y, float vx, float vy);

	virtual void grant(FightingObject* ship) = 0;
};

// A kind built from its table row; Base is one of the three families above.
template <PowerupKindId K, class Base>
class KindPowerup : public Base {
public:
	KindPowerup(float x, float y, float vx, float vy) : Base(powerupKinds[K], x, y, vx, vy) {}
};

// Half as much damage again from both weapons.
class PPower : public KindPowerup<PU_POWER, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

	// The weapons' normal damage while raised, -1 when not raised.
	int oldDamage1 = -1, oldDamage2 = -1;

	void reset(FightingObject* holder) override;

protected:
	void begin(FightingObject* holder) override;
};

// The disc alone: it changes nothing of its holder.
class PDefense : public KindPowerup<PU_DEFENSE, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;
};

// Half as much again of the engine's power and top speed and of the boosters' pushes.
class PSpeed : public KindPowerup<PU_SPEED, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

	// The normal values while raised, -1 when not raised.
	float oldPower = -1, oldTopSpeed = -1;
	float oldFwdPow = -1, oldBckPow = -1, oldSidePow = -1;

	// Brings each raised value back by taking off half its normal value;
	// the statistics stay marked temporary.
	void reset(FightingObject* holder) override;

protected:
	void begin(FightingObject* holder) override;
};

// Half as much range again for both weapons.
class PRange : public KindPowerup<PU_RANGE, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

	// The weapons' normal range while raised, -1 when not raised.
	int oldRange1 = -1, oldRange2 = -1;

	void reset(FightingObject* holder) override;

protected:
	void begin(FightingObject* holder) override;
};

// Keeps the holder's energy full.
class PEnergy : public KindPowerup<PU_ENERGY, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

protected:
	void during(FightingObject* holder) override;
};

// Fills the shields at once.
class PShield : public KindPowerup<PU_SHIELD, InstantPowerup> {
public:
	using KindPowerup::KindPowerup;

protected:
	void grant(FightingObject* ship) override;
};

// Keeps the stealth device's charge full.
class PStealth : public KindPowerup<PU_STEALTH, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

protected:
	void during(FightingObject* holder) override;
};

// Ten seconds of a slow, fixed drift along the heading at a top speed of 100;
// the power-up itself goes a second later.
class PDash : public KindPowerup<PU_DASH, TimedPowerup> {
public:
	using KindPowerup::KindPowerup;

	void reset(FightingObject* holder) override;

protected:
	void begin(FightingObject* holder) override;
	void during(FightingObject* holder) override;
	bool discShown() override;
};

// Waits in the slot for the holder's next fire press, then launches a fan of
// five rebel missiles at the holder's target and is used up.
class PLaunch : public KindPowerup<PU_LAUNCH, AttachedPowerup> {
public:
	PLaunch();
	// Takes the missile picture from the image cache.
	PLaunch(float x, float y, float vx, float vy);
	// Gives the missile picture back.
	~PLaunch() override;

	// Null when it did not load.
	SDL_Surface* missilePicture = nullptr;

	void comp(FightingObject* holder) override;
	// The five missiles fanned over the holder.
	void draw(int view) override;
	bool use(FightingObject* holder, CObject* target) override;
	void reset(FightingObject*) override {}
};

// Credits for the ship at once.
class PCredits : public KindPowerup<PU_CREDITS, InstantPowerup> {
public:
	using KindPowerup::KindPowerup;

	int amount = 100;

protected:
	void grant(FightingObject* ship) override;
};

#endif
