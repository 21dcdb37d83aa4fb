#ifndef BRANTORA_MEDIA_IMAGEHANDLER_H
#define BRANTORA_MEDIA_IMAGEHANDLER_H

#include <SDL.h>

#include <list>
#include <map>
#include <string>

// The picture cache: pictures loaded from files, shared by everyone who asks
// for the same path (spelled exactly the same) and counted, so that the last
// user to give its picture back frees it. Pictures someone wants to change
// are taken as private copies (copy) instead.
//
// done's mode picks its answer: 0 whether the picture was freed, 1 whether
// the path was cached, 2 whether the picture is still cached afterwards; a
// path that is not cached gives false in every mode.
class ImageHandler {
public:
	ImageHandler() = default;
	~ImageHandler();
	ImageHandler(const ImageHandler&) = delete;
	ImageHandler& operator=(const ImageHandler&) = delete;

	// The shared picture for the path, taking one reference; NULL when the
	// file cannot be loaded. Without a format the picture is converted to the
	// display format (with alpha when it has per-pixel alpha). The caller
	// never frees it.
	SDL_Surface* load(const std::string& path, SDL_PixelFormat* format = nullptr);
	// Each path in order; a new list (the caller's) of those that loaded, NULL when none did.
	std::list<SDL_Surface*>* load(std::list<std::string>& paths, SDL_PixelFormat* format = nullptr);
	// Loads each path; how many loaded.
	int preload(std::list<std::string>& paths, SDL_PixelFormat* format = nullptr);
	// A new converted picture owned by the caller; the cache is not touched.
	SDL_Surface* copy(const std::string& path, SDL_PixelFormat* format = nullptr);

	// Gives back one reference.
	bool done(const std::string& path, int mode = 0);
	bool done(SDL_Surface* surface, int mode = 0);
	// done(path, mode) for each path; how many returned true.
	int done(std::list<std::string>& paths, int mode = 0);
	// done(path, 2) for each path; a new list of those still cached, NULL when none is.
	std::list<std::string>* doneString(std::list<std::string>& paths);

	// New lists of every cached picture / path in path order; NULL when the cache is empty.
	std::list<SDL_Surface*>* getAll();
	std::list<std::string>* getAllString();
	// Frees every cached picture whatever its count / forgets them without freeing.
	void doneAll();
	void clear();

	// A new[] copy of s (NULL gives NULL).
	static char* copyString(const char* s);

private:
	std::map<std::string, SDL_Surface*> surfaces;
	std::map<std::string, int> counts;
};

// The game's picture cache. Its pictures are freed at exit before SDL shuts down.
extern ImageHandler images;

#endif
