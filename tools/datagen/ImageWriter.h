#ifndef BRANTORA_DATAGEN_IMAGEWRITER_H
#define BRANTORA_DATAGEN_IMAGEWRITER_H

#include <cstdint>
#include <string>
#include <vector>

// 8-bit pixels ready to be written: 3 or 4 channels per pixel, rows top down.
struct PixelBuffer {
	int w = 0, h = 0, channels = 4;
	std::vector<uint8_t> data;
};

// File writers with fixed settings and no time stamps, so that the same
// pixels always give the same bytes. Each throws std::runtime_error on failure.
void writePng(const std::string& path, const PixelBuffer& pixels);
void writeBmp24(const std::string& path, const PixelBuffer& pixels);
void writeJpeg(const std::string& path, const PixelBuffer& pixels, int quality);

// Creates every missing folder on the way to a file.
void makeParentDirs(const std::string& path);

#endif
