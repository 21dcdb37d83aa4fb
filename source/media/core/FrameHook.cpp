/*
 * Holds the program-wide frame hook, null until setFrameHook installs one.
 */
#include "media/core/FrameHook.h"

FrameHookFunction frameHookFunction = nullptr;

void setFrameHook(FrameHookFunction hook)
{
	frameHookFunction = hook;
}
