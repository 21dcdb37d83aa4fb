#ifndef BRANTORA_TESTS_COMPONENTS_PICTUREDFIGHTER_H
#define BRANTORA_TESTS_COMPONENTS_PICTUREDFIGHTER_H

#include <memory>

#include "components/Hull.h"
#include "components/ShieldGen.h"
#include "media/draw/DrawHelpers.h"

#include "SpecialWorld.h"
#include "support/TestFont.h"

// An energy fighter with a heading, a picture of its own (w x h of one colour,
// none when w is 0, shared by its base and working picture), optional hull and
// shield generator, and a count of the stalls of its shield generator.
class PicturedFighter : public EnergyFighter {
public:
	PicturedFighter(float x, float y, float energy = 100, Uint32 colour = 0xff0000, int w = 20, int h = 20)
		: EnergyFighter(x, y, energy)
	{
		if (w > 0) {
			picture = makeTestSurface(w, h);
			QLO_Fill(picture, colour);
		}
		imageBlock.base = imageBlock.pic = picture;
	}
	~PicturedFighter() override
	{
		imageBlock.base = imageBlock.pic = nullptr;
		SDL_FreeSurface(picture);
	}

	float direction = 0;
	int stalls = 0;
	std::unique_ptr<Hull> hull;
	std::unique_ptr<ShieldGen> shieldGen;
	SDL_Surface* picture = nullptr;

	float getDirection() override { return direction; }
	void setDirection(float d) override { direction = d; }
	void addDirection(float d) override { direction += d; }
	void stallShieldGen() override { ++stalls; }
	Hull* getHull() override { return hull.get(); }
	ShieldGen* getShieldGen() override { return shieldGen.get(); }
};

// The special world with pictured fighters that the test owns.
class PicturedWorld : public SpecialWorld {
protected:
	PicturedFighter* pictured(float x, float y, float energy = 100, Uint32 colour = 0xff0000, int w = 20, int h = 20)
	{
		ships.emplace_back(new PicturedFighter(x, y, energy, colour, w, h));
		env.fighters->add(ships.back().get());
		return ships.back().get();
	}

	std::vector<std::unique_ptr<PicturedFighter>> ships;
};

#endif
