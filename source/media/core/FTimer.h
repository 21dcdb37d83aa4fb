#ifndef BRANTORA_MEDIA_FTIMER_H
#define BRANTORA_MEDIA_FTIMER_H

#include <SDL.h>

class Typerra;

// Paces a loop to a fixed number of frames per second: start() at the top of
// a frame, stop() after its work, then delay() waits out the rest of the
// period, sleeping in whole multiples of the system sleep's granularity and
// polling the clock for the remainder.
class FTimer {
public:
	FTimer() {}

	void start();
	void stop();
	// Waits out the rest of the period when stopped; returns the computed
	// wait in ms (zero or negative when the work took the whole period).
	int delay();
	// Measures how long the shortest sleep takes (at least 1 ms).
	int initDelay();
	// Ignores rates of 0 or below.
	void setFps(float fps);
	void setFont(Typerra* font);

	Uint32 startTick = 0;
	int workTime = 0;
	int totalTime = 0;
	float fps = 40;
	float period = 25;
	bool stopped = false;
	Typerra* font = nullptr;
	int granularity = 10;
};

// The one frame timer, shared by the battle loop and every menu loop.
extern FTimer timer;

#endif
