#ifndef BRANTORA_MEDIA_PNGWRITER_H
#define BRANTORA_MEDIA_PNGWRITER_H

#include <SDL.h>
#include <png.h>

// Saves the screen as the next free "shotN.png" in the working directory.
// An existing file is never overwritten; failures are silent.
void screenShot();
// From n upward, the first number whose "shotN.png" does not exist.
int nextUniqueShot(int n);
// Writes the surface as an 8-bit RGBA PNG: 0 on success, -1 on failure. The
// surface is not changed; pixels of a surface without an alpha mask get
// alpha 255. The file appears only once it is complete.
int PngSaveSurface(const char* path, SDL_Surface* surface);
// As PngSaveSurface, but fails (-1) instead of replacing an existing file.
int PngSaveNewSurface(const char* path, SDL_Surface* surface);
// PNG colour type of a surface: 3 with a palette, else 6 with an alpha mask, else 2.
int PngColortypeFromSurface(SDL_Surface* surface);
// libpng's warning and error callbacks: "libpng: warning: ..." and
// "libpng: error: ..." on standard error.
void PngUserWarn(png_structp png, png_const_charp message);
void PngUserError(png_structp png, png_const_charp message);

#endif
