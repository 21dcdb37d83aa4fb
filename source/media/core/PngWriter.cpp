#include "media/core/PngWriter.h"

#include "media/core/FileUtils.h"
#include "media/core/Video.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

Uint32 readPixel(const Uint8* p, int bytes)
{
	switch (bytes) {
	case 1: return *p;
	case 2: return *(const Uint16*)p;
	case 3:
		if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
			return p[0] | p[1] << 8 | p[2] << 16;
		return p[2] | p[1] << 8 | p[0] << 16;
	default: return *(const Uint32*)p;
	}
}

// The surface's pixels as R, G, B, A bytes, rows top to bottom.
bool rgbaCopy(SDL_Surface* surface, std::vector<png_byte>& out)
{
	if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
		return false;
	const SDL_PixelFormat* f = surface->format;
	out.resize((size_t)surface->w * surface->h * 4);
	png_byte* o = out.data();
	for (int y = 0; y < surface->h; ++y) {
		const Uint8* row = (const Uint8*)surface->pixels + (size_t)y * surface->pitch;
		for (int x = 0; x < surface->w; ++x, o += 4)
			SDL_GetRGBA(
				readPixel(row + x * f->BytesPerPixel, f->BytesPerPixel), surface->format, &o[0], &o[1], &o[2], &o[3]);
	}
	if (SDL_MUSTLOCK(surface))
		SDL_UnlockSurface(surface);
	return true;
}

// Encodes the rows into an open file. Only plain pointers live across the
// jump point, so an error inside libpng unwinds nothing of ours.
int encode(FILE* file, png_uint_32 width, png_uint_32 height, png_bytep* rows)
{
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngUserError, PngUserWarn);
	if (!png)
		return -1;
	png_infop info = png_create_info_struct(png);
	if (!info) {
		png_destroy_write_struct(&png, nullptr);
		return -1;
	}
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		return -1;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	png_set_packing(png);
	png_write_image(png, rows);
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return 0;
}

// The surface's rows as R, G, B, A bytes, ready for the encoder; false when
// the surface cannot be read.
bool rowsOf(SDL_Surface* surface, std::vector<png_byte>& pixels, std::vector<png_bytep>& rows)
{
	if (!surface || !rgbaCopy(surface, pixels))
		return false;
	rows.resize((size_t)surface->h);
	for (int y = 0; y < surface->h; ++y)
		rows[y] = pixels.data() + (size_t)y * surface->w * 4;
	return true;
}

// Writes the surface as a PNG through one of the file writers.
int savePng(
	const char* path, SDL_Surface* surface, bool (*writeFile)(const std::string&, const std::function<bool(FILE*)>&))
{
	std::vector<png_byte> pixels;
	std::vector<png_bytep> rows;
	if (!path || !rowsOf(surface, pixels, rows))
		return -1;
	const png_uint_32 w = (png_uint_32)surface->w, h = (png_uint_32)surface->h;
	return writeFile(path, [&](FILE* file) { return encode(file, w, h, rows.data()) == 0; }) ? 0 : -1;
}

} // namespace

int PngSaveSurface(const char* path, SDL_Surface* surface)
{
	return savePng(path, surface, ioWriteReplacing);
}

int PngSaveNewSurface(const char* path, SDL_Surface* surface)
{
	return savePng(path, surface, ioWriteNew);
}

int PngColortypeFromSurface(SDL_Surface* surface)
{
	if (surface->format->palette)
		return PNG_COLOR_TYPE_PALETTE;
	if (surface->format->Amask)
		return PNG_COLOR_TYPE_RGB_ALPHA;
	return PNG_COLOR_TYPE_RGB;
}

void PngUserWarn(png_structp, png_const_charp message)
{
	std::fprintf(stderr, "libpng: warning: %s\n", message);
}

void PngUserError(png_structp png, png_const_charp message)
{
	std::fprintf(stderr, "libpng: error: %s\n", message);
	// Back to the writer's jump point, which releases everything.
	png_longjmp(png, 1);
}

int nextUniqueShot(int n)
{
	for (;; ++n) {
		std::string name = "shot" + std::to_string(n) + ".png";
		struct stat st;
		if (lstat(name.c_str(), &st) != 0)
			return n;
	}
}

void screenShot()
{
	static int shotNum = 0;
	if (screen) {
		// A name taken between the search and the write moves on to the next one.
		int m = nextUniqueShot(shotNum);
		for (int tries = 0; tries < 100; ++tries) {
			std::string name = "shot" + std::to_string(m) + ".png";
			if (PngSaveNewSurface(name.c_str(), screen) == 0 || errno != EEXIST)
				break;
			m = nextUniqueShot(m + 1);
		}
	}
	++shotNum;
}
