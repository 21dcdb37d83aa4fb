#ifndef BRANTORA_TESTS_DATA_PICTURE_H
#define BRANTORA_TESTS_DATA_PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

// A picture of the game folder as SDL_image loads it, with its pixels read
// out as 8-bit RGBA (alpha 255 for pictures without alpha).
struct Picture {
	bool loaded = false;
	bool hasAlpha = false;
	int w = 0, h = 0;
	std::vector<uint8_t> rgba;

	const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
	bool isMagenta(int x, int y) const
	{
		const uint8_t* p = at(x, y);
		return p[0] == 255 && p[1] == 0 && p[2] == 255 && p[3] == 255;
	}
	// Sum of alpha over a rectangle.
	double alphaSum(int x0, int y0, int x1, int y1) const;
	int magentaCount() const;
};

// The full path of a file in the assembled game folder.
std::string gamePath(const std::string& relative);
Picture loadPicture(const std::string& relative);
bool fileExists(const std::string& relative);

enum class Kind { Alpha, NoAlpha };
// Checks that a picture loads, has alpha or not, and is exactly w x h or
// (with exact false) at most that.
void expectPicture(const std::string& path, Kind kind, int w, int h, bool exact);

#endif
