/*
 * Implements the reference-counted picture cache and the global instance images. surfaces and
 * counts are two maps kept in step under the same path: load adds to both or raises the count, and
 * done lowers it and erases both entries once it reaches zero. Pictures come through
 * loadConverted, which reads the file with SDL_image and converts it; copy takes the same route
 * but hands the result to the caller without touching the maps. The first successful load into
 * images also registers an exit handler that frees everything before SDL quits.
 */
#include "media/draw/ImageHandler.h"

#include "media/text/TextUtils.h"

#include <SDL_image.h>

#include <cstdlib>

ImageHandler images;

namespace {

void releaseImages()
{
	images.doneAll();
}

// SDL_Quit is registered with atexit when the video starts; handlers run in
// reverse order, so one registered after that frees the game's pictures while
// SDL is still up, also when the program ends through exit().
void releaseBeforeQuit(const ImageHandler* cache)
{
	static bool registered = false;
	// Only for the global cache, once, and only after video has started, so that SDL_Quit was
	// registered earlier and therefore runs later.
	if (registered || cache != &images || !SDL_WasInit(SDL_INIT_VIDEO))
		return;
	// A failed registration leaves registered false, so the next load tries again.
	registered = std::atexit(releaseImages) == 0;
}

// The picture in the given format, or else in the display format; NULL when
// the conversion fails.
SDL_Surface* convert(SDL_Surface* picture, SDL_PixelFormat* format)
{
	if (format)
		return SDL_ConvertSurface(picture, format, 0);
	// SDL_DisplayFormat needs a video surface, so without one there is no display format to
	// convert to.
	if (!SDL_GetVideoSurface())
		return nullptr;
	return (picture->flags & SDL_SRCALPHA) ? SDL_DisplayFormatAlpha(picture) : SDL_DisplayFormat(picture);
}

// The file converted; the unconverted picture when the conversion fails.
SDL_Surface* loadConverted(const std::string& path, SDL_PixelFormat* format)
{
	SDL_Surface* loaded = IMG_Load(path.c_str());
	if (!loaded)
		return nullptr;
	SDL_Surface* converted = convert(loaded, format);
	if (!converted)
		return loaded;
	SDL_FreeSurface(loaded);
	return converted;
}

} // namespace

ImageHandler::~ImageHandler()
{
	doneAll();
}

SDL_Surface* ImageHandler::load(const std::string& path, SDL_PixelFormat* format)
{
	auto cached = surfaces.find(path);
	if (cached != surfaces.end()) {
		++counts[path];
		return cached->second;
	}
	SDL_Surface* picture = loadConverted(path, format);
	if (!picture)
		return nullptr;
	surfaces[path] = picture;
	counts[path] = 1;
	releaseBeforeQuit(this);
	return picture;
}

std::list<SDL_Surface*>* ImageHandler::load(std::list<std::string>& paths, SDL_PixelFormat* format)
{
	std::list<SDL_Surface*> loaded;
	for (const std::string& path : paths)
		if (SDL_Surface* s = load(path, format))
			loaded.push_back(s);
	return loaded.empty() ? nullptr : new std::list<SDL_Surface*>(std::move(loaded));
}

int ImageHandler::preload(std::list<std::string>& paths, SDL_PixelFormat* format)
{
	int count = 0;
	for (const std::string& path : paths)
		count += load(path, format) != nullptr;
	return count;
}

SDL_Surface* ImageHandler::copy(const std::string& path, SDL_PixelFormat* format)
{
	auto cached = surfaces.find(path);
	if (cached == surfaces.end())
		return loadConverted(path, format);
	SDL_Surface* converted = convert(cached->second, format);
	// When conversion fails, a same-format conversion still yields a private copy rather than the
	// shared cached picture.
	return converted ? converted : SDL_ConvertSurface(cached->second, cached->second->format, 0);
}

bool ImageHandler::done(const std::string& path, int mode)
{
	auto cached = surfaces.find(path);
	if (cached == surfaces.end())
		return false;
	// Example: a path loaded twice has count 2; the first done leaves 1 and returns mode != 0, the
	// second frees it and returns mode != 2.
	if (--counts[path] > 0)
		return mode != 0;
	counts.erase(path);
	SDL_FreeSurface(cached->second);
	surfaces.erase(cached);
	return mode != 2;
}

bool ImageHandler::done(SDL_Surface* surface, int mode)
{
	if (!surface)
		return false;
	// Returns at the first match, so the loop never goes on over an entry that done has erased.
	for (const auto& entry : surfaces)
		if (entry.second == surface)
			return done(std::string(entry.first), mode);
	return false;
}

int ImageHandler::done(std::list<std::string>& paths, int mode)
{
	int count = 0;
	for (const std::string& path : paths)
		count += done(path, mode);
	return count;
}

std::list<std::string>* ImageHandler::doneString(std::list<std::string>& paths)
{
	std::list<std::string> left;
	for (const std::string& path : paths)
		if (done(path, 2))
			left.push_back(path);
	return left.empty() ? nullptr : new std::list<std::string>(std::move(left));
}

std::list<SDL_Surface*>* ImageHandler::getAll()
{
	if (surfaces.empty())
		return nullptr;
	auto* all = new std::list<SDL_Surface*>;
	for (const auto& entry : surfaces)
		all->push_back(entry.second);
	return all;
}

std::list<std::string>* ImageHandler::getAllString()
{
	if (surfaces.empty())
		return nullptr;
	auto* all = new std::list<std::string>;
	for (const auto& entry : surfaces)
		all->push_back(entry.first);
	return all;
}

void ImageHandler::doneAll()
{
	for (const auto& entry : surfaces)
		SDL_FreeSurface(entry.second);
	clear();
}

void ImageHandler::clear()
{
	surfaces.clear();
	counts.clear();
}

char* ImageHandler::copyString(const char* s)
{
	return ::copyString(s);
}
