#ifndef BRANTORA_TESTS_MENUTEXTFIXTURE_H
#define BRANTORA_TESTS_MENUTEXTFIXTURE_H

#include "battle/Environment.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestFont.h"

// A menu screen's test: the battle state, the dummy screen, the test glyph
// sheet as the menu font (so that testTextAt reads the texts back) and the
// game's buttons bound, in a fresh working folder without the screens'
// pictures, so that the texts are drawn on black.
class MenuTextTest : public BattleStateTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		sheet = makeTestSheet();
		ASSERT_TRUE(RS20Font.load(screen, sheet));
		bindGameButtons();
	}
	void TearDown() override
	{
		env.allFighters->clear();
		RS20Font = Typerra();
		SDL_FreeSurface(sheet);
		BattleStateTest::TearDown();
	}

	DummyScreen display;
	TempDir dir{true};
	SDL_Surface* sheet = nullptr;
};

#endif
