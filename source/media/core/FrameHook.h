#ifndef BRANTORA_MEDIA_FRAMEHOOK_H
#define BRANTORA_MEDIA_FRAMEHOOK_H

// One hook for the whole program, called once a frame by every screen loop
// (right after timer.start, before the frame reads its events) with the
// screen's name and the number of the frame within this showing of the
// screen, 0 for the first. Tests install it to drive the menus frame by
// frame; unset, a frame pays one test of a null pointer.
typedef void (*FrameHookFunction)(const char* screenName, int frame);

extern FrameHookFunction frameHookFunction;

// Installs the hook; null removes it.
void setFrameHook(FrameHookFunction hook);

inline void frameHook(const char* screenName, int frame)
{
	if (frameHookFunction)
		frameHookFunction(screenName, frame);
}

#endif
