#include "battle/Pixy.h"

#include "battle/DistressPoint.h"
#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "media/draw/GraphicalEffect.h"
#include "media/core/Helpers.h"
#include "media/core/List.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include <cstdlib>

namespace {

const int defaultLifetime = 2500;
// The nominal lifetime of an immortal particle.
const int immortalLifetime = 1000;
// Distress points are dropped this long after they were sent.
const int distressMs = 20000;

SDL_PixelFormat* screenFormat()
{
	return screen ? screen->format : RGB_getFormat();
}

Uint8 jitterChannel(Uint8 c)
{
	int v = c + std::rand() % 100 - 50;
	return (Uint8)(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Walks a list (if there is one), taking out and deleting every element for
// which spent() is true.
template <class T, class Spent>
void dropSpentElements(List<T*>* list, Spent spent)
{
	if (!list)
		return;
	list->reset();
	while (list->ready()) {
		T* element = list->iterate();
		if (spent(*element)) {
			list->remove();
			delete element;
		}
	}
}

Uint8 alphaByte(float a)
{
	return (Uint8)((unsigned)a & 0xff);
}

// The world coordinates along one axis that may fall inside a view of the
// given size: those that one of getViewOffset's three images (the
// coordinate a world back, on, or as it is) brings within the view, with a
// pixel to spare on each side. What lies outside needs no offset worked out.
class ViewSpan {
public:
	ViewSpan(int world, int cam, int size)
	{
		for (int k = 0; k < 3; ++k) {
			const float shift = float((k - 1) * world);
			lo[k] = float(cam) + shift - 2;
			hi[k] = float(cam) + shift + float(size) + 2;
		}
	}
	bool meets(float p) const
	{
		return (p >= lo[0] && p <= hi[0]) || (p >= lo[1] && p <= hi[1]) || (p >= lo[2] && p <= hi[2]);
	}

private:
	float lo[3], hi[3];
};

void drawPlus(const Pixy& p, Sint16 x, Sint16 y)
{
	QLO_Pixel(screen, x, y, p.color);
	QLO_Pixel(screen, x + 1, y, p.color);
	QLO_Pixel(screen, x - 1, y, p.color);
	QLO_Pixel(screen, x, y + 1, p.color);
	QLO_Pixel(screen, x, y - 1, p.color);
}

void drawSoftDot(const Pixy& p, Sint16 x, Sint16 y)
{
	const Uint8 centre = alphaByte(p.alpha), side = alphaByte(p.alpha * 2 / 3), corner = alphaByte(p.alpha / 3);
	const Uint8 square[9] = {corner, side, corner, side, centre, side, corner, side, corner};
	QLO_SquareBlend(screen, x, y, p.color, square);
}

} // namespace

bool stepPixy(Pixy& p)
{
	if (!p.noJitter) {
		p.vx += randf(-1, 1);
		p.vy += randf(-1, 1);
	}
	p.x += p.vx * env.dt;
	p.y += p.vy * env.dt;
	wrapIntoWorld(p.x, p.y);
	if (!p.immortal && p.alpha > 0) {
		// A lifetime worn down to nothing fades the particle at once.
		float fade = p.lifetime > 0 ? env.dt * 255 * 1000 / p.lifetime : p.alpha;
		p.alpha = fade > p.alpha ? 0 : p.alpha - fade;
	}
	if (p.alpha == 0)
		return true;
	if (!p.immortal && p.alpha == 255) {
		// No time has passed for it: it still ages by a millisecond a frame.
		p.lifetime -= 1;
		return env.clock - p.birth > p.lifetime;
	}
	return false;
}

void drawPixy(const Pixy& p, Sint16 x, Sint16 y, bool soft)
{
	if (soft)
		drawSoftDot(p, x, y);
	else
		drawPlus(p, x, y);
}

void addPixy(PixyList* list, float x, float y, float vx, float vy, Uint32 color, int lifetime, bool noJitter)
{
	Pixy p;
	p.x = x;
	p.y = y;
	p.vx = vx;
	p.vy = vy;
	p.birth = (int)env.clock;
	p.noJitter = noJitter;
	p.immortal = lifetime < 0;
	p.lifetime = lifetime < 0 ? immortalLifetime : lifetime == 0 ? defaultLifetime : lifetime;
	SDL_PixelFormat* format = screenFormat();
	Uint8 r, g, b, a;
	SDL_GetRGBA(color, format, &r, &g, &b, &a);
	b = jitterChannel(b);
	g = jitterChannel(g);
	r = jitterChannel(r);
	p.color = SDL_MapRGB(format, r, g, b);
	p.alpha = a == 0 ? 255 : a;
	list->add(p);
}

void compPixys()
{
	dropSpentElements(env.distressPoints, [](const DistressPoint& d) { return env.clock - d.time > distressMs; });
	dropSpentElements(env.effects, [](GraphicalEffect& e) { return !e.update(env.dt); });
	if (env.pixies)
		env.pixies->dropSpent(stepPixy);
}

void drawPixys(int numViews, PixyList* list, int* camX, int* camY, SDL_Rect* views)
{
	if (!list || !screen)
		return;
	bool soft = env.detail >= 2;
	for (int i = 0; i < numViews; ++i) {
		const SDL_Rect& view = views[i];
		const ViewSpan across(env.width, camX[i], view.w), down(env.height, camY[i], view.h);
		for (const Pixy& p : *list) {
			if (!down.meets(p.y) || !across.meets(p.x))
				continue;
			int sx = getViewOffset(p.x, env.width, camX[i]);
			int sy = getViewOffset(p.y, env.height, camY[i]);
			if (sx < 0 || sx >= view.w || sy < 0 || sy >= view.h)
				continue;
			drawPixy(p, (Sint16)(view.x + sx), (Sint16)(view.y + sy), soft);
		}
	}
}
