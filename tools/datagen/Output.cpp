/*
 * Writes the generated files below one root folder and records every relative path written.
 * Pictures pass through toPixels, which turns a Canvas into RGBA or RGB bytes by Store mode.
 * replaceManifest belongs after the last write, since it keeps and lists only the paths written so
 * far.
 */
#include "Output.h"
#include "ImageWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

uint8_t byte(float v)
{
	// Clamps, then rounds to nearest: 300 gives 255, -4 gives 0, 127.5 gives 128.
	return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

bool endsWith(const std::string& s, const std::string& end)
{
	return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

PixelBuffer toPixels(const Canvas& c, Store store)
{
	PixelBuffer p;
	p.w = c.width();
	p.h = c.height();
	p.channels = store == Store::Alpha ? 4 : 3;
	p.data.resize(static_cast<size_t>(p.w) * p.h * p.channels);
	uint8_t* d = p.data.data();
	for (int y = 0; y < p.h; ++y)
		for (int x = 0; x < p.w; ++x) {
			const Rgba& q = c.at(x, y);
			uint8_t a = byte(q.a);
			if (store == Store::Alpha) {
				bool clear = a == 0;
				*d++ = clear ? 0 : byte(q.r);
				*d++ = clear ? 0 : byte(q.g);
				*d++ = clear ? 0 : byte(q.b);
				*d++ = a;
			} else if (store == Store::Opaque) {
				// Scaling by alpha flattens over black: r 200 at alpha 128 gives about 100.
				float k = q.a / 255.0f;
				*d++ = byte(q.r * k);
				*d++ = byte(q.g * k);
				*d++ = byte(q.b * k);
			} else {
				// Colour-keyed on black: faint edge pixels become background, the
				// rest keep their full colour, lifted so that no ink is pure black.
				bool ink = a >= 96;
				float r = ink ? q.r : 0, g = ink ? q.g : 0, b = ink ? q.b : 0;
				float m = std::max({r, g, b});
				// Ink at alpha 96 coloured (3, 0, 5) is written as (8, 8, 8), with all three
				// channels raised alike.
				if (ink && m < 8)
					r = g = b = 8;
				*d++ = byte(r);
				*d++ = byte(g);
				*d++ = byte(b);
			}
		}
	return p;
}

} // namespace

void Output::picture(const std::string& path, const Canvas& c, Store store)
{
	std::string to = full(path);
	// BMP and JPEG are always written as Opaque, whatever store asks; an unknown extension throws
	// before the path is recorded.
	if (endsWith(path, ".png"))
		writePng(to, toPixels(c, store));
	else if (endsWith(path, ".bmp"))
		writeBmp24(to, toPixels(c, Store::Opaque));
	else if (endsWith(path, ".jpg"))
		writeJpeg(to, toPixels(c, Store::Opaque), 92);
	else
		throw std::runtime_error("no picture format for " + path);
	written.insert(path);
}

void Output::bytes(const std::string& path, const std::vector<char>& data)
{
	std::string to = full(path);
	makeParentDirs(to);
	std::ofstream f(to, std::ios::binary);
	f.write(data.data(), static_cast<std::streamsize>(data.size()));
	// The stream is checked after writing, so a file that could not be opened or filled throws and
	// is never recorded.
	if (!f)
		throw std::runtime_error("cannot write " + to);
	written.insert(path);
}

void Output::copy(const std::string& path, const std::string& from)
{
	std::ifstream in(from, std::ios::binary);
	if (!in)
		throw std::runtime_error("cannot read " + from);
	std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	bytes(path, data);
}

bool Output::has(const std::string& path) const
{
	return written.count(path) > 0;
}

void Output::replaceManifest(const std::string& manifest)
{
	std::ifstream old(full(manifest));
	for (std::string line; std::getline(old, line);)
		if (!line.empty() && !has(line) && line.find("..") == std::string::npos)
			std::remove(full(line).c_str());
	std::string list;
	for (const std::string& f : written)
		list += f + "\n";
	std::ofstream(full(manifest), std::ios::binary) << list;
}
