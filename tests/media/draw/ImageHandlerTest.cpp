/*
 * Tests the reference-counted picture cache. Repeated loads of one path share one surface and add
 * a reference, and done gives one back and answers by mode. Copies stay outside the cache, list
 * forms work path by path, and cached pictures are freed at exit before SDL shuts down. Each test
 * gets three fresh PNGs in a temporary folder and its own cache, which TearDown empties.
 */
#include "media/draw/ImageHandler.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

// A dummy screen, a folder with three pictures and a fresh cache.
class ImageCache : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		ASSERT_TRUE(writeSolidPng(dir.file("a.png"), 4, 3, 10, 20, 30, 128));
		// b is written with the extra false and later reads back with no alpha mask; c has the
		// same colour with the default.
		ASSERT_TRUE(writeSolidPng(dir.file("b.png"), 2, 2, 1, 2, 3, 255, false));
		ASSERT_TRUE(writeSolidPng(dir.file("c.png"), 2, 2, 1, 2, 3, 255));
		a = dir.file("a.png");
		b = dir.file("b.png");
		c = dir.file("c.png");
		missing = dir.file("missing.png");
	}
	void TearDown() override { cache.doneAll(); }

	TempDir dir;
	ImageHandler cache;
	std::string a, b, c, missing;
};

} // namespace

TEST_F(ImageCache, CountsReferencesAndAnswersByMode)
{
	SDL_Surface* first = cache.load(a);
	ASSERT_TRUE(first);
	EXPECT_EQ(cache.load(a), first);

	// Each row gives back one reference of a picture loaded `loads` times.
	const struct {
		// Read from the rows: mode 0 answers true only when this was the last reference, mode 1
		// whenever the path was cached, and mode 2 only when references remain after it.
		int loads, mode;
		bool result, stillCached;
	} cases[] = {
		{2, 0, false, true},
		{1, 0, true, false},
		{2, 1, true, true},
		{1, 1, true, false},
		{2, 2, true, true},
		{1, 2, false, false},
	};
	// Drops a's two references so every row starts from an empty cache.
	cache.doneAll();
	for (const auto& row : cases) {
		SCOPED_TRACE(std::to_string(row.loads) + " mode " + std::to_string(row.mode));
		for (int i = 0; i < row.loads; ++i)
			ASSERT_TRUE(cache.load(b));
		EXPECT_EQ(cache.done(b, row.mode), row.result);
		// Because mode 1 is true for any cached path, it probes whether b is still held; it gives
		// back a reference too, so doneAll clears the rest.
		EXPECT_EQ(cache.done(b, 1), row.stillCached) << "another reference was left";
		cache.doneAll();
	}
	for (int mode : {0, 1, 2}) {
		EXPECT_FALSE(cache.done(missing, mode));
		EXPECT_FALSE(cache.done(static_cast<SDL_Surface*>(nullptr), mode));
	}
}

TEST_F(ImageCache, FailedLoadsCacheNothingAndPathsAreTakenAsSpelled)
{
	EXPECT_EQ(cache.load(missing), nullptr);
	EXPECT_EQ(cache.getAllString(), nullptr);
	EXPECT_FALSE(cache.done(missing, 1));

	TempDir inside(true);
	ASSERT_TRUE(writeSolidPng("p.png", 2, 2, 9, 9, 9));
	SDL_Surface* plain = cache.load("p.png");
	SDL_Surface* dotted = cache.load("./p.png");
	ASSERT_TRUE(plain && dotted);
	// Keys are the paths as spelled, so the two names give two entries and two surfaces, each
	// released under its own form.
	EXPECT_NE(plain, dotted);
	EXPECT_TRUE(cache.done(plain, 0));
	EXPECT_TRUE(cache.done(std::string("./p.png"), 0));
}

TEST_F(ImageCache, ConvertsToTheDisplayFormatKeepingAlphaWhereThePictureHasIt)
{
	SDL_Surface* withAlpha = cache.load(a);
	SDL_Surface* opaque = cache.load(b);
	ASSERT_TRUE(withAlpha && opaque);
	EXPECT_TRUE(withAlpha->flags & SDL_SRCALPHA);
	EXPECT_NE(withAlpha->format->Amask, 0u);
	EXPECT_EQ(opaque->format->Amask, 0u);
	EXPECT_EQ(opaque->format->Rmask, screen->format->Rmask);
	Uint8 r, g, bl, al;
	// Reads the first pixel: the colour and alpha 128 survive the conversion.
	SDL_GetRGBA(*static_cast<Uint32*>(withAlpha->pixels), withAlpha->format, &r, &g, &bl, &al);
	EXPECT_EQ(r, 10);
	EXPECT_EQ(al, 128);
	// A format given is used as it is.
	SDL_Surface* inFormat = cache.load(c, &U32_Format);
	ASSERT_TRUE(inFormat);
	EXPECT_EQ(inFormat->format->Rmask, 0xffu);
}

TEST_F(ImageCache, CopiesArePrivateAndLeaveTheCountAlone)
{
	SDL_Surface* shared = cache.load(a);
	SDL_Surface* copy = cache.copy(a);
	SDL_Surface* uncached = cache.copy(b);
	ASSERT_TRUE(shared && copy && uncached);
	EXPECT_NE(copy, shared);
	EXPECT_EQ(copy->w, 4);
	EXPECT_FALSE(cache.done(b, 1)) << "copy of an uncached path put it in the cache";
	// Mode 0 is true for a, so its single load reference was the last: the copy took none.
	EXPECT_TRUE(cache.done(a, 0)) << "copy took a reference";
	EXPECT_EQ(cache.done(copy, 1), false);
	EXPECT_EQ(cache.copy(missing), nullptr);
	SDL_FreeSurface(copy);
	SDL_FreeSurface(uncached);
}

TEST_F(ImageCache, ListFormsAndListings)
{
	std::list<std::string> paths = {c, missing, a, a};
	std::unique_ptr<std::list<SDL_Surface*>> loaded(cache.load(paths));
	ASSERT_TRUE(loaded);
	EXPECT_EQ(loaded->size(), 3u);
	// a now holds four references and c two; missing is skipped and duplicates are kept.
	EXPECT_EQ(cache.preload(paths), 3);

	std::unique_ptr<std::list<std::string>> all(cache.getAllString());
	ASSERT_TRUE(all);
	EXPECT_EQ(*all, (std::list<std::string>{a, c})); // path order
	std::unique_ptr<std::list<SDL_Surface*>> pictures(cache.getAll());
	ASSERT_TRUE(pictures);
	// The load made for the comparison adds a reference, given back on the next line.
	EXPECT_EQ(pictures->front(), cache.load(a));
	cache.done(a, 0);

	// a has 4 references and c 2: one pass gives one back from each.
	std::list<std::string> once = {a, c, missing};
	std::unique_ptr<std::list<std::string>> left(cache.doneString(once));
	ASSERT_TRUE(left);
	EXPECT_EQ(*left, (std::list<std::string>{a, c}));
	// After the first pass a holds 3 and c 1, so this pass frees only c.
	EXPECT_EQ(cache.done(once, 0), 1); // c's last reference
	std::list<std::string> none;
	EXPECT_EQ(cache.doneString(none), nullptr);

	char* text = ImageHandler::copyString("pics/x.png");
	EXPECT_STREQ(text, "pics/x.png");
	delete[] text;
	EXPECT_EQ(ImageHandler::copyString(nullptr), nullptr);
}

namespace {

// Stands in for SDL_Quit at exit: registered before the cache's own handler,
// it runs after it and tells whether the pictures were already freed.
void reportCacheAtExit()
{
	std::unique_ptr<std::list<std::string>> left(images.getAllString());
	// _exit skips the remaining handlers, so SDL_Quit never runs after the report; 3 means the
	// cache was empty while video was still up.
	_exit(left || !SDL_WasInit(SDL_INIT_VIDEO) ? 4 : 3);
}

} // namespace

TEST(ImageCacheExit, CachedPicturesAreFreedBeforeSdlShutsDownOnExit)
{
	// Runs in a child process; 5 marks a failed load, so only exit code 3 passes.
	EXPECT_EXIT(
		{
			TempDir dir;
			writeSolidPng(dir.file("p.png"), 2, 2, 1, 2, 3);
			new DummyScreen(); // initSDL registers SDL_Quit with atexit; never destroyed
			std::atexit(reportCacheAtExit);
			if (!images.load(dir.file("p.png")))
				_exit(5);
			std::exit(0);
		},
		::testing::ExitedWithCode(3), "");
}
