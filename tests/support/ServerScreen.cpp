/*
 * Reads an XWD file's big-endian header and checks that it describes a 32-bit picture whose bytes
 * are all present. It then copies the pixels word by word into an SDL surface built with the
 * file's colour masks. grab reuses the surface while the size holds and replaces it otherwise;
 * save writes the last grab as PNG.
 */
#include "support/ServerScreen.h"

#include "media/core/PngWriter.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fields of an XWD file's header that a 32-bit picture needs; the header
// holds 25 big-endian 32-bit words.
struct XwdHeader {
	Uint32 headerSize, version, width, height, byteOrder, bitsPerPixel, bytesPerLine;
	Uint32 redMask, greenMask, blueMask, colourCount;
};

Uint32 word(const std::vector<unsigned char>& bytes, size_t at, bool bigEndian)
{
	Uint32 v = 0;
	for (int i = 0; i < 4; ++i) {
		const Uint32 b = bytes[at + size_t(i)];
		// Bytes 01 02 03 04 give 0x01020304 in big-endian order and 0x04030201 otherwise.
		v |= bigEndian ? b << (8 * (3 - i)) : b << (8 * i);
	}
	return v;
}

bool readHeader(const std::vector<unsigned char>& bytes, XwdHeader& h)
{
	// 100 bytes are the header's 25 words.
	if (bytes.size() < 100)
		return false;
	auto field = [&](int index) { return word(bytes, size_t(index) * 4, true); };
	// Word indices: 0 header size, 1 version, 4 and 5 width and height, 7 byte order, 11 bits per
	// pixel, 12 bytes per line, 14 to 16 masks, 19 colour count.
	h = {field(0), field(1), field(4), field(5), field(7), field(11), field(12), field(14), field(15), field(16),
		field(19)};
	const size_t colourSize = 12;
	// Each colour entry takes 12 bytes; the size check makes every row of bytesPerLine lie inside
	// the file.
	return h.version == 7 && h.bitsPerPixel == 32 && h.width > 0 && h.height > 0 &&
		bytes.size() >= h.headerSize + h.colourCount * colourSize + size_t(h.bytesPerLine) * h.height;
}

} // namespace

ServerScreen::ServerScreen(const std::string& xwdFile) : file(xwdFile) {}

ServerScreen::~ServerScreen()
{
	if (shot)
		SDL_FreeSurface(shot);
}

bool ServerScreen::grab()
{
	std::ifstream in(file, std::ios::binary);
	const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	XwdHeader h;
	if (!readHeader(bytes, h))
		return false;
	// A new surface is made only on the first grab or when the size changes.
	if (!shot || shot->w != int(h.width) || shot->h != int(h.height)) {
		if (shot)
			SDL_FreeSurface(shot);
		shot =
			SDL_CreateRGBSurface(SDL_SWSURFACE, int(h.width), int(h.height), 32, h.redMask, h.greenMask, h.blueMask, 0);
		if (!shot)
			return false;
	}
	// The pixels follow the header and the colour map, so 256 colours move them 3072 bytes past
	// the header.
	const size_t pixels = h.headerSize + h.colourCount * 12;
	// A nonzero byte order means the pixel words are stored most significant byte first.
	const bool bigEndian = h.byteOrder != 0;
	for (int y = 0; y < shot->h; ++y) {
		Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
		const size_t from = pixels + size_t(y) * h.bytesPerLine;
		for (int x = 0; x < shot->w; ++x)
			row[x] = word(bytes, from + size_t(x) * 4, bigEndian);
	}
	return true;
}

bool ServerScreen::save(const std::string& path) const
{
	return shot && PngSaveSurface(path.c_str(), shot) == 0;
}
