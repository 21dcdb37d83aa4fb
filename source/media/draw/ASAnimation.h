#ifndef BRANTORA_MEDIA_ASANIMATION_H
#define BRANTORA_MEDIA_ASANIMATION_H

#include "media/draw/ASFrame.h"

#include <SDL.h>

// A sequence of pictures, each shown for its own number of milliseconds.
// Every draw call advances it by the ticks (getTicks) that passed since the
// current frame began and blits the current frame into the surface that the
// caller's surface pointer names at that moment. The frames are a shared table
// or, when loaded from a text list, owned by the animation.
class ASAnimation {
public:
	ASAnimation();
	// Plays a shared table of n frames (not owned).
	ASAnimation(ASFrame* frames, int n, SDL_Surface*& dest, float speed);
	// Plays the frames of a text list (owned).
	ASAnimation(const char* listFile, SDL_Surface*& dest, float speed);
	~ASAnimation();
	ASAnimation(const ASAnimation&) = delete;
	ASAnimation& operator=(const ASAnimation&) = delete;

	// Switches to a shared table and rewinds; passes left, speed and target stay.
	void loadAnim(ASFrame* frames, int n);
	// Loads owned frames from a text list: one "name milliseconds" per line,
	// "//" starts a comment, names relative to the list's folder. False when
	// the list cannot be opened.
	bool loadAnim(const char* listFile);
	void setDest(SDL_Surface*& dest) { this->dest = &dest; }

	int getW() const { return w; }
	int getH() const { return h; }
	int getFrame() const { return frame; }
	int getNumFrames() const { return numFrames; }
	int getLoopsLeft() const { return loopsLeft; }
	bool isPaused() const { return paused; }
	const SDL_Rect& getRect() const { return rect; }
	const ASFrame* getFrames() const { return frames; }

	// Sets the passes to play (-1 for ever; 0 and 1 both play one) and resumes.
	void play(int loops);
	// Pauses, remembering how far the current frame had got.
	void stop();
	// Back to frame 0 with the clock not started.
	void reset();

	// Each advances, draws the current frame with its top-left corner at (x, y)
	// (turned by angle degrees, or turned and centred on (x, y)) and returns
	// the passes left: 0 once the last pass has ended, when nothing is drawn.
	int draw(float x, float y);
	int drawRotated(float x, float y, float angle);
	int drawRotatedCenter(float x, float y, float angle);

private:
	void startState();
	void measure();
	void freeFrames();
	// Moves the clock on; false when the last pass ended in this call.
	bool advance();
	int durationOf(int index) const;
	// Without an angle the frame is blitted as it is.
	int drawFrame(float x, float y, const float* angle, bool centred);
	// Whether the picture turned and drawn at (x, y) (its centre there, or
	// its top-left corner) can show inside the target's clip rectangle.
	bool turnedMayShow(const SDL_Surface* picture, float x, float y, bool centred) const;
	void blit(SDL_Surface* picture, int x, int y);

	ASFrame* frames;
	int numFrames;
	int w, h;
	bool ownsFrames;
	float speed;
	int frame;
	Uint32 lastTicks;
	// Whether lastTicks holds a start time yet (any tick value can be one).
	bool clockStarted;
	SDL_Rect rect;
	SDL_Surface** dest;
	bool paused;
	int pauseRemainder;
	int loopsLeft;
};

#endif
