#include "battle/TeamArrowCache.h"

#include <cmath>

#include "media/draw/Quillo.h"
#include "media/draw/SurfaceHelpers.h"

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
	// Kept in the screen's layout, so that the blits take SDL's quick paths.
	if (turned && SDL_GetVideoSurface()) {
		SDL_Surface* fast = turned->format->Amask ? SDL_DisplayFormatAlpha(turned) : SDL_DisplayFormat(turned);
		if (fast) {
			SDL_FreeSurface(turned);
			turned = fast;
			// Run-length coded: the clear pixels cost nothing to blit.
			if (turned->format->Amask)
				SDL_SetAlpha(turned, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
		}
	}
	pictures[key] = turned;
	return turned;
}

size_t TeamArrowCache::bytes() const
{
	// Each picture with its map node: the node's links and the heap's share.
	const size_t node = 4 * sizeof(void*) + heapBlockBytes;
	size_t total = 0;
	for (const auto& entry : pictures)
		total += sizeof entry + node + surfaceBytes(entry.second);
	return total;
}

void TeamArrowCache::clear()
{
	for (auto& entry : pictures)
		SDL_FreeSurface(entry.second);
	pictures.clear();
}
