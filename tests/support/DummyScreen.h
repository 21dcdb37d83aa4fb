#ifndef BRANTORA_TESTS_DUMMYSCREEN_H
#define BRANTORA_TESTS_DUMMYSCREEN_H

#include <SDL.h>
#include <gtest/gtest.h>

// An 800x480 32-bit screen on SDL's dummy video driver for the length of a
// test: SDL is initialised through initSDL, U32_Format is filled and the
// colour-mapping format is taken from the new screen; the mouse cursor is
// hidden, so that only the game draws on the screen. SDL is shut down and
// `screen` cleared when it goes.
class DummyScreen {
public:
	DummyScreen(int width = 800, int height = 480, unsigned flags = 0);
	~DummyScreen();
	DummyScreen(const DummyScreen&) = delete;
	DummyScreen& operator=(const DummyScreen&) = delete;

	bool ok() const { return opened; }
	SDL_Surface* surface() const;

private:
	bool opened = false;
};

// A fixture that gives each test of a group its dummy screen:
// TEST_F(MyDrawing, ...) with `class MyDrawing : public DummyScreenTest {};`.
class DummyScreenTest : public ::testing::Test {
protected:
	void SetUp() override { ASSERT_TRUE(display.ok()) << SDL_GetError(); }

	DummyScreen display;
};

#endif
