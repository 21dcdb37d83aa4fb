/*
 * Writes small PNG files for tests through libpng's simplified write API. writeTestPng takes raw
 * RGBA bytes, and writeSolidPng and framed build such bytes. writeImageTableTree lays out a whole
 * picture tree from fixed name lists and the power-up table. Each writer reports a failed write by
 * returning false.
 */
#include "support/TestPictures.h"

#include "battle/PowerupKinds.h"

#include <png.h>

#include <cstring>
#include <filesystem>

bool writeTestPng(const std::string& path, int w, int h, const std::vector<Uint8>& rgba, bool withAlpha)
{
	// Too few bytes are refused before anything is written: a 6 x 6 picture needs at least 144.
	if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4)
		return false;
	std::error_code ignored;
	// A folder that cannot be made is not reported here; the PNG write into it then fails and
	// returns false.
	std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
	std::vector<Uint8> pixels;
	// Without alpha only the first three bytes of each pixel are copied, so a 6 x 4 picture
	// shrinks from 96 to 72 bytes, matching PNG_FORMAT_RGB.
	if (withAlpha)
		pixels = rgba;
	else
		for (size_t i = 0; i < size_t(w) * h; ++i)
			pixels.insert(pixels.end(), rgba.begin() + i * 4, rgba.begin() + i * 4 + 3);
	png_image image;
	// The simplified API needs the structure zeroed and its version set before the other fields
	// are filled.
	std::memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	image.width = png_uint_32(w);
	image.height = png_uint_32(h);
	image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
	// A row stride of 0 lets libpng derive each row's length from width and format; no colour map
	// is passed.
	bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
	png_image_free(&image);
	return ok;
}

bool writeSolidPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool withAlpha)
{
	std::vector<Uint8> rgba;
	for (int i = 0; i < w * h; ++i)
		rgba.insert(rgba.end(), {r, g, b, a});
	return writeTestPng(path, w, h, rgba, withAlpha);
}

namespace {

// A w x h picture of one colour inside a one-pixel border of another.
std::vector<Uint8> framed(int w, int h, const Uint8 inside[4], const Uint8 border[4])
{
	std::vector<Uint8> rgba;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			// Pixels on the first or last row or column take the border colour, so a 6 x 6 picture
			// has a 4 x 4 inside.
			const Uint8* c = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? border : inside;
			rgba.insert(rgba.end(), c, c + 4);
		}
	return rgba;
}

} // namespace

bool writeImageTableTree(const std::string& root)
{
	const Uint8 magenta[4] = {255, 0, 255, 255}, black[4] = {0, 0, 0, 255}, grey[4] = {120, 120, 120, 200};
	const char* still[] = {"Asteroid1", "Asteroid2", "ball", "chain", "blank", "shield", "star", "protect",
		"turrets/turret01", "ships/ship01", "ships/ship02a", "ships/ship02b", "ships/ship02c", "ships/ship02d",
		"ships/ship03a", "ships/ship03b", "ships/ship04", "ships/ship05a", "ships/ship05b", "ships/ship06",
		"ships/drone01"};
	bool ok = true;
	for (const char* name : still)
		ok = writeTestPng(root + "/pics/" + name + ".png", 6, 6, framed(6, 6, grey, magenta)) && ok;
	for (const PowerupKind& kind : powerupKinds)
		ok = writeTestPng(root + "/" + kind.picture.path, 6, 6, framed(6, 6, grey, magenta)) && ok;
	ok = writeTestPng(root + "/pics/arrow.png", 6, 5, framed(6, 5, magenta, black)) && ok;
	ok = writeTestPng(root + "/pics/ships/epod.png", 6, 4, framed(6, 4, magenta, black), false) && ok;
	const struct {
		const char* folder;
		int frames;
	} sets[] = {{"exp1", 27}, {"exp2", 9}, {"exp3", 7}, {"boost1", 9}, {"exp4", 9}, {"exp5", 9}, {"exp6", 9},
		{"exp7", 7}, {"smoke1", 10}, {"smoke2", 6}, {"smoke3", 8}, {"heat", 8}};
	// Frame colours come from the loop counters: frame 3 of exp2, the set at index 1, is red 3 and
	// green 1.
	for (int set = 0; set < int(sizeof(sets) / sizeof(sets[0])); ++set)
		for (int i = 1; i <= sets[set].frames; ++i)
			ok = writeSolidPng(root + "/pics/" + sets[set].folder + "/" + std::to_string(i) + ".png", 3, 3, Uint8(i),
					 Uint8(set), 0, 255) &&
				ok;
	// Wing-men frames take the letter's character code as red and are written as plain RGB.
	for (char letter : {'a', 'b', 'c'})
		ok =
			writeSolidPng(root + "/pics/wingmen/wing1" + letter + ".png", 3, 3, Uint8(letter), 12, 0, 255, false) && ok;
	return ok;
}
