#include "battle/TeamArrowCache.h"

#include <cmath>

#include "media/draw/Quillo.h"

namespace {

int angleIndex(float angle)
{
	int n = (int)std::lround(angle / TeamArrowCache::angleStep) % 72;
	return n < 0 ? n + 72 : n;
}

int scaleIndex(float scale)
{
	return (int)std::lround(scale / TeamArrowCache::scaleStep);
}

} // namespace

TeamArrowCache::~TeamArrowCache()
{
	clear();
}

float TeamArrowCache::roundAngle(float angle)
{
	return angleIndex(angle) * angleStep;
}

float TeamArrowCache::roundScale(float scale)
{
	return scaleIndex(scale) * scaleStep;
}

SDL_Surface* TeamArrowCache::get(int team, SDL_Surface* arrow, float angle, float scale)
{
	if (!arrow)
		return nullptr;
	Key key(team, arrow, angleIndex(angle), scaleIndex(scale));
	auto it = pictures.find(key);
	if (it != pictures.end())
		return it->second;
	Uint32 background = SDL_MapRGBA(arrow->format, 0, 255, 0, 0);
	float k = roundScale(scale);
	SDL_Surface* turned = QLO_Transform(arrow, background, roundAngle(angle), k, k, 0);
	pictures[key] = turned;
	return turned;
}

void TeamArrowCache::clear()
{
	for (auto& entry : pictures)
		SDL_FreeSurface(entry.second);
	pictures.clear();
}
