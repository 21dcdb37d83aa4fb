#ifndef BRANTORA_TESTS_TESTPICTURES_H
#define BRANTORA_TESTS_TESTPICTURES_H

#include <SDL.h>

#include <string>
#include <vector>

// Writes picture files for tests (parent folders are made). Pixels are
// bytes R, G, B, A row by row; without alpha the PNG is plain RGB and the
// A bytes are dropped.
bool writeTestPng(const std::string& path, int w, int h, const std::vector<Uint8>& rgba, bool withAlpha = true);
// A w x h PNG of one colour.
bool writeSolidPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255,
	bool withAlpha = true);

#endif
