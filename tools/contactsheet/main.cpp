// contactsheet: draws every picture of a game folder onto 800 x 480 pages,
// with its path under it, so that a person can judge the look of the data
// set at a glance.
//   contactsheet GAME_DIR OUT_DIR
// writes OUT_DIR/contact-01.png and onwards. Small pictures are shown twice
// their size, large ones shrunk; a checkerboard shows transparency.
#include "Canvas.h"
#include "Output.h"

#include "media/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const int pageW = 800, pageH = 480, labelH = 12, pad = 6;

Canvas loadCanvas(const std::string& path, bool& ok) {
	SDL_Surface* s = IMG_Load(path.c_str());
	ok = s != nullptr;
	if (!s) return Canvas(1, 1);
	SDL_Surface* c = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	bool alpha = s->format->Amask != 0;
	SDL_SetAlpha(s, 0, 255);
	SDL_BlitSurface(s, nullptr, c, nullptr);
	Canvas out(s->w, s->h);
	SDL_LockSurface(c);
	for (int y = 0; y < s->h; ++y)
		for (int x = 0; x < s->w; ++x) {
			const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
			out.at(x, y) = rgba(p[0], p[1], p[2], alpha ? p[3] : 255);
		}
	SDL_UnlockSurface(c);
	SDL_FreeSurface(c);
	SDL_FreeSurface(s);
	return out;
}

// Pixel-doubled copy: small sprites stay crisp.
Canvas doubled(const Canvas& c) {
	Canvas out(c.width() * 2, c.height() * 2);
	for (int y = 0; y < out.height(); ++y)
		for (int x = 0; x < out.width(); ++x) out.at(x, y) = c.at(x / 2, y / 2);
	return out;
}

Canvas forSheet(const Canvas& c) {
	if (c.width() <= 64 && c.height() <= 64) return doubled(c);
	float k = std::min({1.0f, 388.0f / c.width(), 220.0f / c.height()});
	if (k >= 1) return c;
	return c.scaled(std::max(1, static_cast<int>(c.width() * k)), std::max(1, static_cast<int>(c.height() * k)));
}

// A font sheet is shown as a sample text drawn with the game's font class.
Canvas fontSample(const std::string& path) {
	SDL_Surface* sheet = IMG_Load(path.c_str());
	if (!sheet) return Canvas(1, 1);
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 388, 10, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	Typerra font(s, sheet);
	const char* text = "Brantora 0123456789 Ready? Clear!\nThe quick brown fox jumps over lazy dogs.";
	SDL_FreeSurface(s);
	s = SDL_CreateRGBSurface(SDL_SWSURFACE, std::min(388, font.textWidth(text) + 8), font.textHeight(text) + 6, 32,
			0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 150, 155, 165, 255));
	font.setDest(s);
	font.draw(4, 3, "%s", text);
	Canvas c(s->w, s->h);
	SDL_LockSurface(s);
	for (int y = 0; y < s->h; ++y)
		for (int x = 0; x < s->w; ++x) {
			const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
			c.at(x, y) = rgba(p[0], p[1], p[2]);
		}
	SDL_UnlockSurface(s);
	SDL_FreeSurface(s);
	SDL_FreeSurface(sheet);
	return c;
}

Canvas blankPage() {
	Canvas page(pageW, pageH);
	page.each([](int x, int y, Rgba& p) {
		bool dark = ((x / 8) + (y / 8)) % 2;
		p = dark ? rgba(70, 74, 84) : rgba(96, 100, 110);
	});
	return page;
}

} // namespace

int main(int argc, char** argv) {
	if (argc < 3) {
		fprintf(stderr, "usage: %s GAME_DIR OUT_DIR\n", argv[0]);
		return 2;
	}
	std::string game = argv[1];
	std::vector<std::string> files;
	for (const auto& e : std::filesystem::recursive_directory_iterator(game + "/pics")) {
		std::string ext = e.path().extension().string();
		if (e.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".bmp")) files.push_back(e.path().string());
	}
	std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
		// Frame sets in frame order: compare the numbers as numbers.
		auto key = [](const std::string& s) {
			size_t slash = s.rfind('/');
			std::string name = s.substr(slash + 1);
			int n = std::atoi(name.c_str());
			return std::make_pair(s.substr(0, slash), n > 0 ? std::string(8 - std::min<size_t>(8, std::to_string(n).size()), '0') + name : name);
		};
		return key(a) < key(b);
	});
	Output out(argv[2]);
	Canvas page = blankPage();
	int x = pad, y = pad, rowH = 0, pages = 0;
	auto flush = [&]() {
		char name[32];
		snprintf(name, sizeof name, "contact-%02d.png", ++pages);
		out.picture(name, page, Store::Opaque);
		page = blankPage();
		x = y = pad;
		rowH = 0;
	};
	try {
		// Sprites first, then the large pictures, so that pages fill up.
		std::vector<std::pair<std::string, Canvas>> small, large;
		for (const std::string& f : files) {
			bool ok;
			Canvas pic = loadCanvas(f, ok);
			std::string label = f.substr(game.size() + 1 + 5);
			if (!ok) label += " (unreadable)";
			if (label.rfind("fonts/", 0) == 0) {
				large.emplace_back(label + " (sample)", fontSample(f));
				continue;
			}
			(pic.width() > 128 || pic.height() > 128 ? large : small).emplace_back(label, forSheet(pic));
		}
		small.insert(small.end(), large.begin(), large.end());
		for (const auto& [label, shown] : small) {
			int tw, th;
			Canvas::textSize(label, "DejaVuSansCondensed.ttf", 9, tw, th);
			int cellW = std::max(shown.width(), std::min(tw, 190)), cellH = shown.height() + labelH;
			if (x + cellW > pageW - pad) {
				x = pad;
				y += rowH + pad;
				rowH = 0;
			}
			if (y + cellH > pageH - pad && (x > pad || y > pad)) {
				flush();
			}
			page.draw(shown, x, y);
			page.text(label, "DejaVuSansCondensed.ttf", 9, x, y + shown.height(), rgba(255, 255, 230));
			x += cellW + pad;
			rowH = std::max(rowH, cellH);
		}
		flush();
	} catch (const std::exception& e) {
		fprintf(stderr, "contactsheet: %s\n", e.what());
		return 1;
	}
	printf("contactsheet: %zu pictures on %d pages in %s\n", files.size(), pages, argv[2]);
	return 0;
}
