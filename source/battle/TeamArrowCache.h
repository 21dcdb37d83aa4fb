#ifndef BRANTORA_BATTLE_TEAMARROWCACHE_H
#define BRANTORA_BATTLE_TEAMARROWCACHE_H

#include <SDL.h>

#include <map>
#include <tuple>

// The HUD's off-screen arrows turned and scaled, kept by team, angle (in
// steps of 5 degrees) and scale (in steps of 0.1) as they are first asked
// for, so that a frame only blits them.
class TeamArrowCache {
public:
	static constexpr float angleStep = 5.0f;
	static constexpr float scaleStep = 0.1f;

	TeamArrowCache() {}
	~TeamArrowCache();
	TeamArrowCache(const TeamArrowCache&) = delete;
	TeamArrowCache& operator=(const TeamArrowCache&) = delete;

	// The arrow picture turned by about angle degrees and scaled by about
	// scale, made from `arrow` on first use and kept in the screen's layout;
	// owned by the cache. NULL for a NULL arrow or when the transform fails.
	SDL_Surface* get(int team, SDL_Surface* arrow, float angle, float scale);
	// The angle and scale that get() rounds its arguments to.
	static float roundAngle(float angle);
	static float roundScale(float scale);
	// Frees every picture.
	void clear();
	size_t size() const { return pictures.size(); }
	// The bytes the pictures take, with their share of the map.
	size_t bytes() const;

private:
	// Team, source picture, angle step, scale step.
	typedef std::tuple<int, SDL_Surface*, int, int> Key;
	std::map<Key, SDL_Surface*> pictures;
};

#endif
