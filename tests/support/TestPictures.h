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
bool writeSolidPng(
	const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255, bool withAlpha = true);

// Writes under root every picture the game's image tables read at start-up
// (pics/..., the power-up kinds' as their table names them), small and
// recognisable: frame i (1-based) of a frame set has red i and green the set
// number, a wing-men frame red 'a', 'b' or 'c'; the
// escape pod and wing-men frames are plain RGB, the rest RGBA; the arrow and
// the escape pod are magenta with a black border. False when a write failed.
bool writeImageTableTree(const std::string& root);

#endif
