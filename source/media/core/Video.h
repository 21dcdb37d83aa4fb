#ifndef BRANTORA_MEDIA_VIDEO_H
#define BRANTORA_MEDIA_VIDEO_H

#include <SDL.h>

// The video surface; NULL until initSDL succeeds.
extern SDL_Surface* screen;
// 0 after initSDL, with bit 1 set when the screen is a hardware surface.
extern int globalFlags;
// The fixed 32-bit RGBA format of the pictures the game builds itself:
// R in the lowest byte, A in the highest. Filled by setU32_Format.
extern SDL_PixelFormat U32_Format;
// The colour-mapping format, NULL until first set; see RGB_getFormat.
extern SDL_PixelFormat* RGB_format;

// Initialises SDL video and joysticks and sets a 32-bit mode; false (with a
// message on standard output) on failure.
bool initSDL(int width, int height, unsigned flags);
// Sets a new 32-bit video mode; the mapping format follows the new screen.
void setResolution(int width, int height, bool fullscreen);
// Fills format with the fixed 32-bit RGBA layout of U32_Format and returns
// its address. Start-up fills U32_Format itself.
SDL_PixelFormat* setU32_Format(SDL_PixelFormat& format = U32_Format);

// The colour format every colour of the game is mapped through. A pointer
// returned by RGB_getFormat keeps describing the format it described when it
// was returned, so handing it back to RGB_setFormat later restores that format.
void RGB_setSurface(SDL_Surface* surface);
// Copies the format into the mapping format; NULL clears it.
void RGB_setFormat(SDL_PixelFormat* format);
// The mapping format; while none is set, the video surface's format is taken.
SDL_PixelFormat* RGB_getFormat();

// Blits all of s onto the screen with its top-left corner at (x, y).
void DrawIMG(SDL_Surface* s, int x, int y);
// Blits the part {srcX, srcY, srcW, srcH} of s onto the screen at (x, y).
void DrawIMG(SDL_Surface* s, int x, int y, int srcX, int srcY, int srcW, int srcH);
void DrawBG(SDL_Surface* s);
// Loads a picture, blits it onto the screen at (x, y) and frees it.
void DrawPIC(const char* file, int x, int y);
// As above, with the colour (r, g, b) of the picture made transparent.
void DrawPIC(const char* file, int x, int y, int r, int g, int b);

#endif
