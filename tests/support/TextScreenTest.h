#ifndef BRANTORA_TESTS_TEXTSCREENTEST_H
#define BRANTORA_TESTS_TEXTSCREENTEST_H

#include "media/text/Typerra.h"
#include "support/DummyScreen.h"
#include "support/TestFont.h"

// A test that draws text on the dummy screen with the test glyph sheet, so
// that testTextAt can read it back.
class TextScreenTest : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		font.setDest(screen);
	}
	~TextScreenTest() override { SDL_FreeSurface(sheet); }

	SDL_Surface* sheet = makeTestSheet(5, 3);
	Typerra font{sheet};
};

#endif
