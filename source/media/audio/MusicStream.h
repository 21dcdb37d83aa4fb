#ifndef BRANTORA_MEDIA_MUSICSTREAM_H
#define BRANTORA_MEDIA_MUSICSTREAM_H

#include <SDL.h>

#include <string>
#include <vector>

namespace AX {

// The bytes of a music file, held in memory and read by SDL_mixer through an
// SDL_RWops of the stream's own. While the stream runs on, reading past its
// last byte goes on at its first, so that a looping track is one stream that
// never ends: SDL_mixer 1.2 restarts a track that ends by its own loop only
// at the start of a mixing chunk, and leaves that whole chunk silent when
// the track's end falls exactly on the end of the chunk before. A track made
// of whole MP3 frames that decode without the frames before them plays on
// across the join like anywhere else. Only a file that is MPEG audio frames
// from its first byte to its last runs on: anything else in it would meet
// the decoder at every join, and a file of no frames at all would keep it
// searching for good.
class MusicStream {
public:
	// Reads the whole file; ok() tells whether it could.
	explicit MusicStream(const std::string& path);
	// Closes the reader; SDL_mixer must be done with it (the track freed).
	~MusicStream();
	MusicStream(const MusicStream&) = delete;
	MusicStream& operator=(const MusicStream&) = delete;

	bool ok() const { return reader != nullptr; }
	// The stream's reader, for SDL_mixer to load the track from; the stream
	// keeps it.
	SDL_RWops* rw() const { return reader; }
	// Whether reading past the end goes on at the start (off at first, and
	// always off for a file that is not whole frames).
	void setRunOn(bool on) { runOn = on && wholeFrames; }
	bool runsOn() const { return runOn; }

private:
	static MusicStream* of(SDL_RWops* ops);
	static int seek(SDL_RWops* ops, int offset, int whence);
	static int read(SDL_RWops* ops, void* to, int size, int count);
	static int write(SDL_RWops* ops, const void* from, int size, int count);
	static int close(SDL_RWops* ops);
	// Whether the bytes are MPEG audio frames, one after the other, to the end.
	static bool framesToTheEnd(const std::vector<char>& bytes);

	std::vector<char> bytes;
	SDL_RWops* reader = nullptr;
	// Bytes read from the start, counting on through every pass.
	long long position = 0;
	bool runOn = false;
	bool wholeFrames = false;
};

}

#endif
