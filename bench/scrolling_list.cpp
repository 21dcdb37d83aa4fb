// The shop draws its garage strips every frame: a strip of three 48-pixel
// component pictures between its buttons, against blitting the same three
// pictures plainly.
#include "media/draw/ScrollingList.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The strip holds each part by address; the picture belongs to Garage, which frees it.
struct Part {
	SDL_Surface* pic = nullptr;
};

SDL_Surface* surface(int w, int h, Uint32 colour)
{
	// A 32-bit software surface with no alpha mask; the caller frees it.
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
	SDL_FillRect(s, nullptr, colour);
	return s;
}

struct Garage {
	SDL_Surface* dest = surface(800, 480, 0x202020);
	std::vector<Part> parts;
	Garage()
	{
		// Six parts go to the strip, though the plain blits draw only the first three.
		for (int i = 0; i < 6; ++i)
			parts.push_back({surface(48, 48, 0x304050u * Uint32(i + 1))});
	}
	~Garage()
	{
		for (Part& p : parts)
			SDL_FreeSurface(p.pic);
		SDL_FreeSurface(dest);
	}
};

void StripDraw(benchmark::State& state)
{
	Garage g;
	KZ_ScrollingList<Part> strip(g.dest, 100, 100, 0, 0, nullptr);
	strip.setDirection(3);
	for (Part& p : g.parts)
		strip.add(&p);
	strip.fitDimensions(2);
	strip.setSelection(1);
	// Range 0 or 128, each paired below with the same plain blits.
	strip.setAlpha(Uint8(state.range(0)));
	for (auto _ : state)
		strip.draw();
}
BENCHMARK(StripDraw)->Arg(0)->Arg(128);

void PlainBlits(benchmark::State& state)
{
	Garage g;
	for (auto _ : state)
		for (int k = 0; k < 3; ++k) {
			// Pictures land at x 130, 183 and 236: 48 wide plus a 5-pixel gap. SDL_BlitSurface
			// reads only x and y here.
			SDL_Rect to = {Sint16(130 + k * 53), Sint16(104), 0, 0};
			SDL_BlitSurface(g.parts[k].pic, nullptr, g.dest, &to);
		}
}
BENCHMARK(PlainBlits);

} // namespace

int main(int argc, char** argv)
{
	// Each ratio is strip time over plain-blit time.
	return runWithRatios(argc, argv,
		{{"strip at alpha 0 / plain blits", "StripDraw/0", "PlainBlits"},
			{"strip at alpha 128 / plain blits", "StripDraw/128", "PlainBlits"}});
}
