/*
 * Tests initImages, which fills the global picture tables and the id registry objectImages from a
 * picture tree generated into a temporary folder, with two power-up kinds given by the test. It
 * checks slot and id pairs, alpha and magenta keys, and animation frame counts and order. It also
 * checks that a missing or corrupt picture or a reused id stops the load with one printed line,
 * and the escape pod lookup by team. TearDown clears the power-up kinds and empties the global
 * cache so no test sees another's pictures.
 */
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/ImageTables.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Two power-up kinds of the test's own, on pictures of the generated tree.
KindPicture twoPowerups(int kind)
{
	// Kind 0 registers under id 18 and kind 1 under 19, where FillTheTablesAndTheRegistry looks
	// for them.
	return kind == 0 ? KindPicture{"pics/powerups/ppower.png", 18} : KindPicture{"pics/powerups/pdash.png", 19};
}

// The generated picture tree in a test folder that the test runs in, on a
// dummy screen, with two power-up kinds.
class ImageTables : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		ASSERT_TRUE(writeImageTableTree(dir.path()));
		setPowerupPictures(2, twoPowerups);
	}
	void TearDown() override
	{
		setPowerupPictures(0, nullptr);
		images.doneAll();
	}

	// true makes the test run inside the folder, so the relative pics/ paths resolve.
	TempDir dir{true};
};

int red(SDL_Surface* s)
{
	Uint8 r, g, b;
	// The first pixel's red carries the number the generated tree gave the picture, such as 27 for
	// exp1/27.png.
	SDL_GetRGB(*static_cast<Uint32*>(s->pixels), s->format, &r, &g, &b);
	return r;
}

bool magentaKeyed(SDL_Surface* s)
{
	return (s->flags & SDL_SRCCOLORKEY) && s->format->colorkey == SDL_MapRGBA(s->format, 255, 0, 255, 255);
}

} // namespace

TEST_F(ImageTables, FillTheTablesAndTheRegistry)
{
	ASSERT_TRUE(initImages());

	EXPECT_EQ(image[0], image[1]);
	EXPECT_EQ(objectImages[0].base, image[0]);
	EXPECT_EQ(objectImages[1].base, image[0]);
	const struct {
		// Only slot 14 registers under an id other than its own: 6.
		int slot, id;
	} registered[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {14, 6}};
	for (const auto& r : registered) {
		ASSERT_TRUE(image[r.slot]) << r.slot;
		EXPECT_EQ(objectImages[r.id].base, image[r.slot]) << r.slot;
		EXPECT_EQ(objectImages[r.id].id, r.id);
	}
	// The escape pod has no per-pixel alpha; the rocks do.
	EXPECT_EQ(image[5]->format->Amask, 0u);
	EXPECT_FALSE(image[5]->flags & SDL_SRCALPHA);
	EXPECT_NE(image[0]->format->Amask, 0u);

	// The arrow is a private copy, magenta keyed; the cache keeps nothing of it.
	ASSERT_TRUE(image[15]);
	EXPECT_TRUE(magentaKeyed(image[15]));
	// A null listing means the shared cache holds no path at all after the load.
	EXPECT_EQ(images.getAllString(), nullptr);

	for (int k = 0; k < 12; ++k) {
		ASSERT_TRUE(shipImage[k]) << k;
		EXPECT_EQ(objectImages[100 + k].base, shipImage[k]) << k;
		EXPECT_TRUE(magentaKeyed(shipImage[k])) << k;
	}
	for (int k = 0; k < 2; ++k) {
		ASSERT_TRUE(powerupImage[k]) << k;
		EXPECT_EQ(objectImages[18 + k].base, powerupImage[k]) << k;
		EXPECT_FALSE(powerupImage[k]->flags & SDL_SRCCOLORKEY);
	}
	SDL_Surface* turret = objectImages[200].base;
	ASSERT_TRUE(turret);
	EXPECT_FALSE(turret->flags & SDL_SRCCOLORKEY);
	EXPECT_NE(turret->format->Amask, 0u);
	for (int id : {28, 29, 30})
		EXPECT_TRUE(objectImages[id].base) << id;

	const int frames[13] = {27, 9, 7, 9, 9, 9, 9, 7, 10, 6, 8, 8, 3};
	for (int set = 0; set < 13; ++set) {
		SCOPED_TRACE(set);
		ASSERT_EQ(animationNumFrames[set], frames[set]);
		for (int i = 0; i < frames[set]; ++i) {
			ASSERT_TRUE(animation[set][i].picture);
			EXPECT_EQ(animation[set][i].duration, set == 11 ? 60 : (set == 12 ? 100 : 20));
		}
	}
	// Frame i comes from file i + 1: exp1/1.png first, exp1/27.png last.
	EXPECT_EQ(red(animation[0][0].picture), 1);
	EXPECT_EQ(red(animation[0][26].picture), 27);
	EXPECT_EQ(red(animation[3][8].picture), 9);
	// Set 12 reads wing1a, wing1b and wing1c, without alpha.
	for (int i = 0; i < 3; ++i) {
		// 'a' + i compares against the character code, 97 for wing1a.
		EXPECT_EQ(red(animation[12][i].picture), 'a' + i);
		EXPECT_EQ(animation[12][i].picture->format->Amask, 0u);
	}
}

TEST_F(ImageTables, UnreadablePictureIsNamedAndStopsTheLoad)
{
	const struct {
		const char* path;
		bool corrupt; // else missing
	} cases[] = {
		{"pics/ships/epod.png", false},
		{"pics/arrow.png", false},
		{"pics/ships/ship04.png", true},
		{"pics/turrets/turret01.png", false},
		{"pics/protect.png", true},
		{"pics/exp1/27.png", false},
		{"pics/wingmen/wing1c.png", true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.path);
		std::string saved = c.path + std::string(".saved");
		// Each case moves one picture aside, replaces it with text when corrupt, and restores it
		// afterwards, so the cases stay independent.
		std::filesystem::rename(c.path, saved);
		if (c.corrupt)
			std::ofstream(c.path) << "not a picture";
		testing::internal::CaptureStdout();
		bool loaded = initImages();
		std::string out = testing::internal::GetCapturedStdout();
		EXPECT_FALSE(loaded);
		// rfind at 0 tests that the output starts with the message; the reason follows the
		// parenthesis.
		EXPECT_EQ(out.rfind("Failed to load picture: " + std::string(c.path) + " (", 0), 0u) << out;
		EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
		std::filesystem::remove(c.path);
		std::filesystem::rename(saved, c.path);
	}
	testing::internal::CaptureStdout();
	// With every picture back, the load succeeds silently.
	EXPECT_TRUE(initImages());
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ImageTables, APictureIdGivenTwiceIsNamedAndStopsTheLoad)
{
	// The power-ups load before the shield, which would lose its id 28.
	setPowerupPictures(1, [](int) { return KindPicture{"pics/powerups/pspeed.png", 28}; });
	testing::internal::CaptureStdout();
	EXPECT_FALSE(initImages());
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
		"Picture id 28 of pics/shield.png is already that of pics/powerups/pspeed.png.\n");
}

TEST_F(ImageTables, EscapePodOfATeamWithoutAnEntryIsThePlainPod)
{
	ASSERT_TRUE(initImages());
	EXPECT_EQ(getEPodImage(0), image[5]) << "before battle set-up";
	SDL_Surface* tinted[2] = {image[0], image[2]};
	EPodImage = tinted;
	EPodImageCount = 2;
	EXPECT_EQ(getEPodImage(1), image[2]);
	EXPECT_EQ(getEPodImage(0), image[0]);
	// Indexes past the table's count and negative ones fall back to the plain pod.
	EXPECT_EQ(getEPodImage(2), image[5]);
	EXPECT_EQ(getEPodImage(-1), image[5]);
	// Resets the globals so later tests again see no per-team table.
	EPodImage = nullptr;
	EPodImageCount = 0;
}
