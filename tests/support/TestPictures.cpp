#include "support/TestPictures.h"

#include <png.h>

#include <cstring>
#include <filesystem>

bool writeTestPng(const std::string& path, int w, int h, const std::vector<Uint8>& rgba, bool withAlpha)
{
	if(w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4)
		return false;
	std::error_code ignored;
	std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
	std::vector<Uint8> pixels;
	if(withAlpha)
		pixels = rgba;
	else
		for(size_t i = 0; i < size_t(w) * h; ++i)
			pixels.insert(pixels.end(), rgba.begin() + i * 4, rgba.begin() + i * 4 + 3);
	png_image image;
	std::memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	image.width = png_uint_32(w);
	image.height = png_uint_32(h);
	image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
	bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
	png_image_free(&image);
	return ok;
}

bool writeSolidPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool withAlpha)
{
	std::vector<Uint8> rgba;
	for(int i = 0; i < w * h; ++i)
		rgba.insert(rgba.end(), {r, g, b, a});
	return writeTestPng(path, w, h, rgba, withAlpha);
}
