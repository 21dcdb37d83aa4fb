/*
 * Checks projectile drawing into a clipped view. A shot is drawn whole only when its centre, taken
 * through the camera and the wrapped world, lies inside the view. A ricochet shell's kept rotated
 * picture must match a fresh rotation. Each explosion helper must pick its frame set with one
 * rand() draw and add the expected ripple or light burst.
 */
#include <cstdlib>
#include <cstring>
#include <vector>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/LightBurst.h"
#include "media/draw/Quillo.h"
#include "weapons/Explosions.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/StraightProjectiles.h"

namespace {

// Drawing into a 200 x 100 view at (100, 50) of the black screen.
class ProjectileDrawing : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		// The screen starts black, so litPixels counts only what a test draws.
		SDL_FillRect(screen, nullptr, 0);
	}
	int litPixels()
	{
		int n = 0;
		for (int y = 0; y < screen->h; ++y)
			for (int x = 0; x < screen->w; ++x)
				n += QLO_GetPixel(screen, Sint16(x), Sint16(y)) != 0;
		return n;
	}
	std::vector<Uint8> pixels()
	{
		const Uint8* p = static_cast<const Uint8*>(screen->pixels);
		// Copies whole rows including pitch padding, so two draws can be compared byte for byte.
		return std::vector<Uint8>(p, p + screen->pitch * screen->h);
	}

	SDL_Rect view = {100, 50, 200, 100};
};

} // namespace

TEST_F(ProjectileDrawing, TheCentreMustLieInsideTheViewAcrossTheWrap)
{
	// The screen offset is position minus camera: (150 - 100, 60 - 20) = (50, 40). Across the
	// corner of the 3000 by 2000 world it is (10 + 3000 - 2900, 30 + 2000 - 1950) = (110, 80).
	struct Case {
		float x, y;
		int camX, camY;
		bool drawn;
		int sx, sy;
	} const cases[] = {
		{150, 60, 100, 20, true, 50, 40},
		{10, 30, 2900, 1950, true, 110, 80}, // the view reaches past the world's corner
		{2995, 1995, 2900, 1950, true, 95, 45}, {299, 69, 100, 20, true, 199, 49}, // last column and row inside
		{300, 60, 100, 20, false, 0, 0}, // one pixel right of the view
		{150, 120, 100, 20, false, 0, 0}, // one pixel below
		{99, 60, 100, 20, false, 0, 0}, // one pixel left
		{150, 19, 100, 20, false, 0, 0}, // one pixel above
	};
	ShellCannonProj* p = shoot<ShellCannonProj>(0, 0, 0, 0);
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y << " camera " << c.camX << ", " << c.camY);
		SDL_FillRect(screen, nullptr, 0);
		p->x = c.x;
		p->y = c.y;
		p->draw(c.camX, c.camY, env.width, env.height, view, 0);
		if (!c.drawn) {
			EXPECT_EQ(litPixels(), 0);
			continue;
		}
		Uint8 r, g, b;
		SDL_GetRGB(QLO_GetPixel(screen, Sint16(view.x + c.sx), Sint16(view.y + c.sy)), screen->format, &r, &g, &b);
		EXPECT_EQ(r, 200);
		EXPECT_EQ(g, 100);
		EXPECT_EQ(b, 50);
		// A drawn shell shows its whole picture, neither clipped nor drawn twice.
		EXPECT_EQ(litPixels(), pictureWidth(PROJ_SHELL_CANNON) * pictureHeight(PROJ_SHELL_CANNON));
	}
}

TEST_F(ProjectileDrawing, TheKeptTurnedCopyDrawsWhatAFreshTurnDraws)
{
	RicochetCannonProj* p = shoot<RicochetCannonProj>(200, 90, 0, 0);
	// 37 appears twice so the second draw reuses the copy turned for the first.
	for (float heading : {37.0f, 37.0f, 200.0f, -75.5f}) {
		SCOPED_TRACE(heading);
		p->heading = heading;
		SDL_FillRect(screen, nullptr, 0);
		p->draw(100, 20, env.width, env.height, view, 0);
		const std::vector<Uint8> kept = pixels();

		SDL_FillRect(screen, nullptr, 0);
		// Rotated by the test itself and keyed on black so its background is not drawn. Seen from
		// camera (100, 20), the shell at (200, 90) centres at (100, 70) in the view.
		SDL_Surface* fresh = QLO_Rotate(p->picture, heading, 0);
		SDL_SetColorKey(fresh, SDL_SRCCOLORKEY, SDL_MapRGB(fresh->format, 0, 0, 0));
		DrawIMG(fresh, view.x + 100 - fresh->w / 2, view.y + 70 - fresh->h / 2);
		SDL_FreeSurface(fresh);
		EXPECT_GT(litPixels(), 0);
		EXPECT_TRUE(kept == pixels());
	}
}

namespace {

class ExplosionHelpers : public ProjectileWorld {};

} // namespace

TEST_F(ExplosionHelpers, FrameSetsAndEffectsUnderASeededRand)
{
	const Uint32 laser = 0x123456;
	struct Case {
		const char* name;
		void (*add)(int x, int y);
		int sets[3];
		int effect; // 0 none, 1 ripple, 2 light burst
		Uint8 r, g, b;
	} const cases[] = {
		{"bullet", addBulletExplosion, {1, 4, 5}, 1, 169, 169, 169},
		{"missile", addMissileExplosion, {1, 4, 5}, 1, 255, 0, 0},
		{"energy", addEnergyExplosion, {2, 6, 7}, 1, 0, 128, 0},
		{"plasma", addPlasmaExplosion, {2, 6, 7}, 1, 0, 0, 255},
		{"laser", [](int x, int y) { addLaserExplosion(x, y, 0x123456); }, {2, 6, 7}, 2, 0, 0, 0},
		{"smoke", addSmoke, {8, 9, 10}, 0, 0, 0, 0},
	};
	for (const Case& c : cases)
		for (unsigned seed = 1; seed <= 12; ++seed) {
			SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
			clearEffects();
			std::srand(seed);
			// With the same seed the helper's frame set is sets[rand() % 3], and next is what
			// rand() must return after that one draw.
			const int set = c.sets[std::rand() % 3];
			const int next = std::rand();
			std::srand(seed);
			c.add(-30, 4000);
			if (c.effect != 2) { // the light burst draws its rays after
				EXPECT_EQ(std::rand(), next) << "one draw";
			}

			ASSERT_EQ(env.animations->size(), 1);
			AnimationXYT* a = (*env.animations)[0];
			// frameSets and frameCounts are indexed by the drawn set.
			EXPECT_EQ(a->anim->getFrames(), frameSets[set]);
			EXPECT_EQ(a->anim->getNumFrames(), frameCounts[set]);
			EXPECT_EQ(a->x, -30);
			EXPECT_EQ(a->y, 4000);
			EXPECT_EQ(a->loops, 1);

			// Smoke adds no effect; every other helper adds exactly one.
			ASSERT_EQ(env.effects->size(), c.effect ? 1 : 0);
			if (c.effect == 1) {
				CircleRipple* ripple = dynamic_cast<CircleRipple*>((*env.effects)[0]);
				ASSERT_NE(ripple, nullptr);
				EXPECT_EQ(ripple->colour, SDL_MapRGB(RGB_getFormat(), c.r, c.g, c.b));
				EXPECT_EQ(ripple->maxRadius, 70);
				EXPECT_EQ(ripple->decay, 5);
				EXPECT_EQ(ripple->quality, 3);
				EXPECT_EQ(ripple->x, -30);
				EXPECT_EQ(ripple->y, 4000);
			} else if (c.effect == 2) {
				LightBurst* burst = dynamic_cast<LightBurst*>((*env.effects)[0]);
				ASSERT_NE(burst, nullptr);
				EXPECT_EQ(burst->colour, laser);
				EXPECT_EQ(burst->maxRadius, 100);
				EXPECT_EQ(burst->decay, 4);
				EXPECT_EQ(burst->quality, 3);
				EXPECT_EQ(burst->rays.size(), 5u);
				EXPECT_EQ(burst->x, -30);
			}
		}
}
