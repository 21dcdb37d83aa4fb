/*
 * Writes a PixelBuffer to disk as PNG, 24-bit BMP or JPEG. Every writer opens its file through
 * openForWrite, which creates the missing folders and holds the FILE in a unique_ptr that closes
 * it on every exit, exceptions included. The PNG writer turns libpng's fatal errors into
 * exceptions through pngError and frees its structures on both the normal and the throwing path,
 * while the BMP header is built byte by byte.
 */
#include "ImageWriter.h"

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <sys/stat.h>

void makeParentDirs(const std::string& path)
{
	// Starting at 1 skips the leading slash of an absolute path. Each prefix ending before a slash
	// is created in turn, and mkdir failing on an existing folder is ignored: "a/b/c.png" makes
	// "a", then "a/b".
	for (size_t i = 1; i < path.size(); ++i)
		if (path[i] == '/')
			mkdir(path.substr(0, i).c_str(), 0755);
}

namespace {

struct FileCloser {
	void operator()(FILE* f) const { fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File openForWrite(const std::string& path)
{
	makeParentDirs(path);
	File f(fopen(path.c_str(), "wb"));
	if (!f)
		throw std::runtime_error("cannot write " + path);
	return f;
}

// libpng calls this on a fatal error. The exception it throws reaches writePng's catch, which
// destroys the write structures before rethrowing.
void pngError(png_structp, png_const_charp message)
{
	throw std::runtime_error(std::string("libpng: ") + message);
}
void pngWarning(png_structp, png_const_charp) {}

} // namespace

void writePng(const std::string& path, const PixelBuffer& p)
{
	File f = openForWrite(path);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	if (!info) {
		png_destroy_write_struct(&png, nullptr);
		throw std::runtime_error("libpng: out of memory");
	}
	try {
		png_init_io(png, f.get());
		png_set_compression_level(png, 6);
		png_set_filter(png, 0, PNG_ALL_FILTERS);
		png_set_IHDR(png, info, p.w, p.h, 8, p.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
			PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_write_info(png, info);
		for (int y = 0; y < p.h; ++y)
			png_write_row(png, p.data.data() + static_cast<size_t>(y) * p.w * p.channels);
		png_write_end(png, info);
	} catch (...) {
		png_destroy_write_struct(&png, &info);
		throw;
	}
	png_destroy_write_struct(&png, &info);
}

void writeBmp24(const std::string& path, const PixelBuffer& p)
{
	File f = openForWrite(path);
	// Each BMP row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, rounded up
	// to 16.
	int rowBytes = (p.w * 3 + 3) & ~3;
	uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * p.h;
	std::vector<uint8_t> head(54, 0);
	auto put32 = [&](size_t at, uint32_t v) {
		for (int i = 0; i < 4; ++i)
			head[at + i] = static_cast<uint8_t>(v >> (8 * i));
	};
	head[0] = 'B';
	head[1] = 'M';
	// The fields are file size, pixel offset 54, info header size 40, width, then a positive
	// height, which means rows are stored bottom up. After those come one plane, 24 bits and about
	// 72 dpi, with compression left at 0.
	put32(2, 54 + imageBytes);
	put32(10, 54);
	put32(14, 40);
	put32(18, static_cast<uint32_t>(p.w));
	put32(22, static_cast<uint32_t>(p.h));
	head[26] = 1;
	head[28] = 24;
	put32(34, imageBytes);
	put32(38, 2835);
	put32(42, 2835);
	fwrite(head.data(), 1, head.size(), f.get());
	std::vector<uint8_t> row(rowBytes, 0);
	// Rows go out last first and each pixel as blue, green, red. The padding bytes stay zero
	// because only the first w × 3 bytes of the row are rewritten.
	for (int y = p.h - 1; y >= 0; --y) {
		for (int x = 0; x < p.w; ++x) {
			const uint8_t* s = p.data.data() + (static_cast<size_t>(y) * p.w + x) * p.channels;
			row[x * 3] = s[2];
			row[x * 3 + 1] = s[1];
			row[x * 3 + 2] = s[0];
		}
		fwrite(row.data(), 1, row.size(), f.get());
	}
	if (ferror(f.get()))
		throw std::runtime_error("cannot write " + path);
}

void writeJpeg(const std::string& path, const PixelBuffer& p, int quality)
{
	File f = openForWrite(path);
	jpeg_compress_struct c;
	jpeg_error_mgr err;
	c.err = jpeg_std_error(&err);
	jpeg_create_compress(&c);
	jpeg_stdio_dest(&c, f.get());
	c.image_width = p.w;
	c.image_height = p.h;
	c.input_components = 3;
	c.in_color_space = JCS_RGB;
	jpeg_set_defaults(&c);
	jpeg_set_quality(&c, quality, TRUE);
	// Full-resolution colour: no chroma subsampling, so edges stay clean.
	for (int i = 0; i < c.num_components; ++i)
		c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
	jpeg_start_compress(&c, TRUE);
	std::vector<uint8_t> row(static_cast<size_t>(p.w) * 3);
	while (c.next_scanline < c.image_height) {
		// Only the first three channels of each pixel are copied, so a four-channel buffer loses
		// its alpha here.
		const uint8_t* s = p.data.data() + static_cast<size_t>(c.next_scanline) * p.w * p.channels;
		for (int x = 0; x < p.w; ++x)
			for (int k = 0; k < 3; ++k)
				row[x * 3 + k] = s[x * p.channels + k];
		JSAMPROW rows[1] = {row.data()};
		jpeg_write_scanlines(&c, rows, 1);
	}
	jpeg_finish_compress(&c);
	jpeg_destroy_compress(&c);
}
