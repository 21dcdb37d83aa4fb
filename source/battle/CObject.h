#ifndef BRANTORA_BATTLE_COBJECT_H
#define BRANTORA_BATTLE_COBJECT_H

#include <string>

#include <SDL.h>

#include "media/draw/ImageBlock.h"

// Object kinds of CObject::kind.
enum ObjectKind {
	KIND_UNSET = -1,
	KIND_SHIP = 0, // ships and drones
	KIND_JUNK = 1,
	KIND_WALL = 2,
	KIND_POWERUP = 3,
	KIND_TURRET = 4,
};

// The base of every object in the battle world: ships, drones and turrets,
// escape pods, power-ups, walls, space junk and projectiles. It holds where the
// object is and how it moves, how heavy and large it is, its state flags, what
// it is worth, its kind, its map id and its picture. The virtual operations'
// defaults suit a passive object. No object is ever deleted through a
// CObject pointer, so the destructor is not virtual.
class CObject {
public:
	CObject() = default;
	CObject(int kind, float x, float y, float vx, float vy, float mass, float radius);
	CObject(const CObject&) = delete;
	CObject& operator=(const CObject&) = delete;

	std::string name;
	// World position in pixels and velocity in pixels per second.
	float x = 0, y = 0;
	float vx = 0, vy = 0;
	// Degrees per second.
	float spin = 0;
	float mass = 1;
	float radius = 20;
	bool motionEffect = false;
	bool invulnerable = false;
	bool dead = false;
	bool immovable = false;
	// Percent chance of a power-up drop when destroyed.
	float dropChance = 0;
	float credits = 0;
	int kind = KIND_UNSET;
	// The battle map's id of the object, -1 for none.
	int id = -1;
	bool radarHighlight = false;
	ImageBlock imageBlock;
	SDL_Rect positionRect = {0, 0, 0, 0};

	// Whether this hit put the object out of action.
	virtual bool damage(int amount, bool direct) = 0;
	// Takes the registry's picture of the id; an id the registry holds no
	// picture for keeps the current pictures.
	virtual void changeImage(int id);
	// (x, y) is the object's centre on the screen.
	virtual void draw(int x, int y, SDL_Rect view, bool isFocus);
	virtual bool comp() { return true; }
	virtual bool isActive() { return true; }
	virtual bool isStealthyToRadar() { return false; }
	virtual bool isStealthyToSight() { return false; }
	virtual int getTeam() { return -1; }
	virtual void setTeam(int) {}
	virtual SDL_Surface* getImage() { return imageBlock.pic; }
	virtual SDL_Surface* getBaseImage() { return imageBlock.base; }
	virtual std::string getName() { return name; }
	virtual void setName(const std::string& newName) { name = newName; }
	virtual int getHP() { return 0; }

protected:
	~CObject() = default;
	// Whether the image registry holds a picture under the id.
	static bool hasRegistryImage(int id);
};

#endif
