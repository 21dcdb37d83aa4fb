#include "media/core/PngWriter.h"

#include "media/core/FileUtils.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A PNG read back with libpng as 8-bit RGBA.
struct Decoded {
	bool ok = false;
	int width = 0, height = 0, colourType = -1;
	std::vector<unsigned char> rgba;

	const unsigned char* at(int x, int y) const { return &rgba[((size_t)y * width + x) * 4]; }
};

Decoded decode(const std::string& path)
{
	Decoded d;
	png_image image;
	std::memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path.c_str()))
		return d;
	d.colourType = (image.format & PNG_FORMAT_FLAG_ALPHA) ? 6 : 2;
	image.format = PNG_FORMAT_RGBA;
	d.width = (int)image.width;
	d.height = (int)image.height;
	d.rgba.resize(PNG_IMAGE_SIZE(image));
	d.ok = png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr) != 0;
	return d;
}

void putPixel(SDL_Surface* s, int x, int y, Uint32 value)
{
	((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] = value;
}

} // namespace

class Screenshot : public DummyScreenTest {};

TEST_F(Screenshot, WritesTheScreenAsRgbaAndLeavesItAlone)
{
	TempDir dir(true);
	SDL_FillRect(screen, nullptr, 0);
	putPixel(screen, 0, 0, 0x00112233); // R 17, G 34, B 51
	putPixel(screen, 799, 479, 0x00ff0080);
	putPixel(screen, 5, 7, 0xff010203); // top byte set: still opaque
	screenShot();

	Decoded d = decode("shot0.png");
	ASSERT_TRUE(d.ok);
	EXPECT_EQ(d.width, 800);
	EXPECT_EQ(d.height, 480);
	EXPECT_EQ(d.colourType, 6);
	struct Probe {
		int x, y;
		unsigned char r, g, b, a;
	};
	const Probe probes[] = {
		{0, 0, 0x11, 0x22, 0x33, 255},
		{799, 479, 0xff, 0x00, 0x80, 255},
		{5, 7, 1, 2, 3, 255},
		{1, 0, 0, 0, 0, 255},
	};
	for (const Probe& p : probes) {
		const unsigned char* px = d.at(p.x, p.y);
		EXPECT_EQ(px[0], p.r) << p.x << "," << p.y;
		EXPECT_EQ(px[1], p.g) << p.x << "," << p.y;
		EXPECT_EQ(px[2], p.b) << p.x << "," << p.y;
		EXPECT_EQ(px[3], p.a) << p.x << "," << p.y;
	}
	// The live screen still holds what was drawn.
	EXPECT_EQ(((Uint32*)screen->pixels)[0], 0x00112233u);
}

TEST_F(Screenshot, NumbersTheFirstFreeNameAndNeverOverwrites)
{
	TempDir dir(true);
	dir.write("shot0.png", "keep 0");
	dir.write("shot1.png", "keep 1");
	dir.write("shot3.png", "keep 3");
	EXPECT_EQ(nextUniqueShot(0), 2);
	EXPECT_EQ(nextUniqueShot(3), 4);

	// The counter lives across calls, so the shots of this test start
	// wherever earlier calls in this process left it; only free names are used.
	for (int i = 0; i < 3; ++i)
		screenShot();
	const char* kept[] = {"shot0.png", "shot1.png", "shot3.png"};
	for (const char* k : kept) {
		std::FILE* f = std::fopen(k, "rb");
		ASSERT_NE(f, nullptr);
		char buf[16] = "";
		size_t n = std::fread(buf, 1, sizeof(buf) - 1, f);
		std::fclose(f);
		EXPECT_EQ(std::string(buf, n).substr(0, 5), "keep ") << k;
	}
	EXPECT_TRUE(decode("shot2.png").ok);
	EXPECT_TRUE(decode("shot4.png").ok);
	EXPECT_TRUE(decode("shot5.png").ok);
	EXPECT_EQ(ioList(".", false, true).size(), 6u); // no temporary files left
}

TEST_F(Screenshot, SurfaceFormatsAndColourTypes)
{
	TempDir dir(true);
	struct Case {
		int bpp;
		Uint32 r, g, b, a;
		int colourType;
	};
	const Case cases[] = {
		{32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000, 6},
		{24, 0xff0000, 0x00ff00, 0x0000ff, 0, 2},
		{16, 0xf800, 0x07e0, 0x001f, 0, 2},
		{8, 0, 0, 0, 0, 3},
	};
	for (const Case& c : cases) {
		SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, c.bpp, c.r, c.g, c.b, c.a);
		ASSERT_NE(s, nullptr);
		EXPECT_EQ(PngColortypeFromSurface(s), c.colourType) << c.bpp;
		if (s->format->palette) {
			SDL_Color white = {255, 255, 255, 0};
			SDL_SetColors(s, &white, 7, 1);
		}
		SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 128));
		std::string name = "s" + std::to_string(c.bpp) + ".png";
		ASSERT_EQ(PngSaveSurface(name.c_str(), s), 0) << c.bpp;
		Decoded d = decode(name);
		ASSERT_TRUE(d.ok);
		EXPECT_EQ(d.width, 3);
		EXPECT_EQ(d.at(2, 1)[0], 255) << c.bpp;
		EXPECT_EQ(d.at(2, 1)[3], c.a ? 128 : 255) << c.bpp;
		SDL_FreeSurface(s);
	}
}

TEST_F(Screenshot, FailuresReturnMinusOneAndLeaveNothing)
{
	TempDir dir(true);
	EXPECT_EQ(PngSaveSurface("nodir/x.png", screen), -1);
	EXPECT_EQ(PngSaveSurface("x.png", nullptr), -1);

	// A surface libpng refuses (no width): its error goes through our
	// callback and the writer backs out cleanly.
	SDL_Surface* empty = SDL_CreateRGBSurface(SDL_SWSURFACE, 0, 4, 32, 0xff, 0xff00, 0xff0000, 0);
	ASSERT_NE(empty, nullptr);
	dir.write("old.png", "old");
	testing::internal::CaptureStderr();
	EXPECT_EQ(PngSaveSurface("old.png", empty), -1);
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_NE(err.find("libpng: error: "), std::string::npos) << err;
	SDL_FreeSurface(empty);
	// The earlier file is untouched and no partial file remains.
	EXPECT_EQ(ioSize("old.png"), 3);
	EXPECT_EQ(ioList(".", false, true).size(), 1u);

	// Saving over an existing name refuses when asked for a new file.
	EXPECT_EQ(PngSaveNewSurface("old.png", screen), -1);
	EXPECT_EQ(ioSize("old.png"), 3);
}
