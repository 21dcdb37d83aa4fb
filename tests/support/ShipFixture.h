#ifndef BRANTORA_TESTS_SHIPFIXTURE_H
#define BRANTORA_TESTS_SHIPFIXTURE_H

#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

// Ships on the dummy screen: the battle state, the image tables loaded from
// the generated picture tree, a particle list and a steady frame of 0.02 s.
class ShipTest : public BattleStateTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		ASSERT_TRUE(writeImageTableTree(dir.path()));
		ASSERT_TRUE(initImages());
		env.pixies = new PixyList();
		env.dt = 0.02f;
	}
	void TearDown() override
	{
		env.pixies->free();
		delete env.pixies;
		env.pixies = nullptr;
		BattleStateTest::TearDown();
		images.doneAll();
	}

	DummyScreen display;
	TempDir dir{true};
};

#endif
