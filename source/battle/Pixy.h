#ifndef BRANTORA_BATTLE_PIXY_H
#define BRANTORA_BATTLE_PIXY_H

#include <SDL.h>

#include <cstddef>
#include <vector>

// A particle: one coloured speck of dust, star, debris, exhaust or spark that
// drifts and fades out over its lifetime.
struct Pixy {
	// Pixel value in the screen's format.
	Uint32 color = 0;
	// Opacity 0 to 255.
	float alpha = 255;
	// Battle clock (ms) at creation.
	int birth = 0;
	// Milliseconds over which the particle fades out.
	int lifetime = 0;
	bool immortal = false;
	// The velocity is not jittered.
	bool noJitter = false;
	float x = 0;
	float y = 0;
	// Pixels per second.
	float vx = 0;
	float vy = 0;
};

// The particles of a battle (or of a screen), in the order they were added,
// kept in one block of memory so that the passes that walk them every frame
// run through it from start to end. Adding may move the particles: a
// pointer or index into the list holds until the next add or drop.
class PixyList {
public:
	void add(const Pixy& p) { pixies.push_back(p); }
	int size() const { return int(pixies.size()); }
	// The particle at index i, 0 <= i < size().
	Pixy* operator[](int i) { return &pixies[size_t(i)]; }
	Pixy* begin() { return pixies.data(); }
	Pixy* end() { return pixies.data() + pixies.size(); }
	const Pixy* begin() const { return pixies.data(); }
	const Pixy* end() const { return pixies.data() + pixies.size(); }
	// Drops every particle and gives their memory back.
	void free() { std::vector<Pixy>().swap(pixies); }
	// Drops the particles for which spent(p) is true; the others keep their order.
	template <class Spent>
	void dropSpent(Spent spent)
	{
		size_t kept = 0;
		for (size_t i = 0; i < pixies.size(); ++i) {
			if (spent(pixies[i]))
				continue;
			if (kept != i)
				pixies[kept] = pixies[i];
			++kept;
		}
		pixies.resize(kept);
	}

private:
	std::vector<Pixy> pixies;
};

// Appends a new particle born at the battle clock. A negative lifetime makes
// it immortal, 0 gives 2500 ms. Each colour channel is moved at random by -50
// to +49 and clamped.
void addPixy(PixyList* list, float x, float y, float vx, float vy, Uint32 color, int lifetime, bool noJitter);
// The per-frame ageing pass: drops distress points 20 s after their time,
// ages the visual effects and deletes the spent ones, then moves (wrapping
// them into the world), fades and retires the particles of env.pixies.
void compPixys();
// One frame of one particle: its velocity jittered (unless noJitter), moved
// (and wrapped into the world) and faded; true when it is spent.
bool stepPixy(Pixy& p);
// One particle centred on the screen point: a plain plus, or a soft blended
// 3x3 dot.
void drawPixy(const Pixy& p, Sint16 x, Sint16 y, bool soft);
// Draws the particles into each of the first numViews views: a plain plus at
// detail 1 and below, a soft blended 3x3 dot at detail 2.
void drawPixys(int numViews, PixyList* list, int* camX, int* camY, SDL_Rect* views);

#endif
