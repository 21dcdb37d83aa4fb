/*
 * Checks the world-wrapping geometry helpers against tables of worked cases. The helpers turn
 * world positions into a view's screen positions, with and without the margin, and pick the
 * wrapped image of a point nearest a reference, in int and float forms. They also find the wrapped
 * offset between two points, put a moved point back into the world, and shift an angle by whole
 * turns. Each row holds the world size, the inputs and the expected results. The loops set env's
 * world size before every call, because the helpers read it from env.
 */
#include "battle/Environment.h"
#include "battle/Geometry.h"

#include "support/BattleStateFixture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class WrapGeometry : public BattleStateTest {};

struct ScreenCase {
	int worldW, worldH;
	int camX, camY;
	int viewX, viewY;
	int x, y;
	int expectX, expectY;
};

struct ClosestCase {
	int worldW, worldH;
	float x, y, refX, refY;
	float expectX, expectY;
};

// The signature shared by getRelativePosf and getClosestPosf, so checkAll can run either one over
// the same kind of table.
typedef void (*FloatWrap)(float& x, float& y, float refX, float refY);

// Runs a float wrap function over a table of cases.
template <size_t N>
void checkAll(const ClosestCase (&cases)[N], FloatWrap wrap)
{
	// Sets env.width and env.height directly rather than through setWorld, then wraps copies of
	// the inputs in place and compares them with float tolerance.
	for (const ClosestCase& c : cases) {
		env.width = c.worldW;
		env.height = c.worldH;
		float x = c.x, y = c.y;
		wrap(x, y, c.refX, c.refY);
		EXPECT_FLOAT_EQ(x, c.expectX) << c.x << " against " << c.refX;
		EXPECT_FLOAT_EQ(y, c.expectY) << c.y << " against " << c.refY;
	}
}

} // namespace

TEST_F(WrapGeometry, ScreenCoordsOfAView)
{
	// Each row is world size, camera, view origin, object position and expected screen position.
	// In the first row 100 + 3000 - 2800 = 300 and 50 + 2000 - 1900 = 150. In the fifth, the
	// 1000-wide world puts the object at 100 + 1000 = 1100.
	const ScreenCase cases[] = {
		// Just across the world's right edge from the camera: the image at 3100.
		{3000, 2000, 2800, 1900, 0, 0, 100, 50, 300, 150},
		{3000, 2000, 2800, 1900, 0, 0, 2900, 1950, 100, 50},
		// The view's place on the screen is added.
		{3000, 2000, 2800, 1900, 400, 240, 100, 50, 700, 390},
		// An object beyond the world to the right is moved back.
		{3000, 2000, 0, 0, 0, 0, 3100, 2100, 100, 100},
		// On a world narrower than the 1200 px margin, a near object is
		// drawn at its shifted image.
		{1000, 1000, 0, 0, 0, 0, 100, 100, 1100, 1100},
		{3000, 2000, 1000, 1000, 0, 0, 1200, 1100, 200, 100},
	};
	for (const ScreenCase& c : cases) {
		setWorld(c.worldW, c.worldH);
		env.camX[1] = c.camX;
		env.camY[1] = c.camY;
		// View 1 sits at the row's origin with a size of 400 x 240. The expected values include
		// that origin: in the third row 300 + 400 = 700 and 150 + 240 = 390.
		env.views[1] = {(Sint16)c.viewX, (Sint16)c.viewY, 400, 240};
		int x = c.x, y = c.y;
		getScreenCoords(x, y, 1);
		EXPECT_EQ(x, c.expectX) << "x " << c.x << " cam " << c.camX << " world " << c.worldW;
		EXPECT_EQ(y, c.expectY) << "y " << c.y << " cam " << c.camY << " world " << c.worldH;
	}
}

TEST_F(WrapGeometry, ExactScreenCoordsHaveNoMargin)
{
	// Each row goes through the view-based float call and both quick variants, which take world,
	// camera and view origin as arguments; all three must agree. In row two 3100 - 3000 - 50 + 10
	// = 60. In row three -300 - 2800 + 3000 = -100. Row one keeps 100 on a 1000-wide world, unlike
	// the margin version.
	const ScreenCase cases[] = {
		{1000, 1000, 0, 0, 0, 0, 100, 100, 100, 100},
		{3000, 2000, 50, 50, 10, 20, 3100, 2100, 60, 70},
		{3000, 2000, 2800, 1900, 0, 0, -300, -200, -100, -100},
		{3000, 2000, 1000, 1000, 400, 0, 1200, 1100, 600, 100},
	};
	for (const ScreenCase& c : cases) {
		setWorld(c.worldW, c.worldH);
		env.camX[2] = c.camX;
		env.camY[2] = c.camY;
		env.views[2] = {(Sint16)c.viewX, (Sint16)c.viewY, 400, 240};
		float fx = c.x, fy = c.y;
		getScreenCoordsf(fx, fy, 2);
		EXPECT_FLOAT_EQ(fx, c.expectX) << "x " << c.x << " cam " << c.camX;
		EXPECT_FLOAT_EQ(fy, c.expectY) << "y " << c.y << " cam " << c.camY;
		float qx = c.x, qy = c.y;
		getScreenCoordsQuickf(qx, qy, c.worldW, c.worldH, c.camX, c.camY, c.viewX, c.viewY);
		EXPECT_FLOAT_EQ(qx, c.expectX);
		EXPECT_FLOAT_EQ(qy, c.expectY);
		int ix = c.x, iy = c.y;
		getScreenCoordsQuick(ix, iy, c.worldW, c.worldH, c.camX, c.camY, c.viewX, c.viewY);
		EXPECT_EQ(ix, c.expectX);
		EXPECT_EQ(iy, c.expectY);
	}
}

TEST_F(WrapGeometry, ClosestPosMovesOnlyWhenStrictlyNearer)
{
	// In row one, 900 is 850 from 50, while 900 - 1000 = -100 is only 150 away, so the point
	// moves. In row four, y 590 against 10 on a 600-high world becomes -10.
	const ClosestCase cases[] = {
		{1000, 1000, 900, 900, 50, 50, -100, -100},
		// |0 - 500| equals |0 - 1500| and |0 - (-500)|: stays.
		{1000, 1000, 500, 500, 0, 0, 500, 500},
		{1000, 1000, 100, 950, 950, 100, 1100, -50},
		{1000, 600, 10, 590, 990, 10, 1010, -10},
		{1000, 1000, 400, 400, 600, 600, 400, 400},
	};
	for (const ClosestCase& c : cases) {
		setWorld(c.worldW, c.worldH);
		// The float table is reused here, so every value is cast to int for the int version.
		int x = (int)c.x, y = (int)c.y;
		getClosestPos(x, y, (int)c.refX, (int)c.refY);
		EXPECT_EQ(x, (int)c.expectX) << c.x << " against " << c.refX;
		EXPECT_EQ(y, (int)c.expectY) << c.y << " against " << c.refY;
	}
}

TEST_F(WrapGeometry, RelativePosTakesTies)
{
	const ClosestCase cases[] = {
		// Tie in step 1 moves to 1500, tie in step 3 moves back.
		{1000, 1000, 500, 500, 1000, 1000, 500, 500},
		// Tie in step 3 moves to -500.
		{1000, 1000, 500, 500, 0, 0, -500, -500},
		{1000, 1000, 900, 100, 50, 950, -100, 1100},
		{1000, 1000, 400.5f, 300, 600, 300, 400.5f, 300},
	};
	checkAll(cases, getRelativePosf);
}

TEST_F(WrapGeometry, ClosestPosfMovesOnlyAWholeWorldAway)
{
	// A coordinate moves by one world size only when it is at least that far from the reference.
	// In row four x 100 stays against 1099, being 999 away, while y 100 goes to 600 against 600 on
	// a 500-high world.
	const ClosestCase cases[] = {
		{1000, 1000, 900, 900, 50, 50, 900, 900},
		{1000, 1000, 100, 100, 1100, 1100, 1100, 1100},
		{1000, 1000, 1100, 1100, 100, 100, 100, 100},
		{1000, 500, 100, 100, 1099, 600, 100, 600},
	};
	checkAll(cases, getClosestPosf);
}

TEST_F(WrapGeometry, RealDistanceWithinHalfAWorld)
{
	// The outputs start at this sentinel, so rows within half a world can show that
	// setRealDistance wrote nothing.
	const float untouched = -12345;
	// In row one x 900 is 800 from 100, more than half of 1000, so the output is 900 - 1000 =
	// -100; likewise y 100 becomes 1100.
	const ClosestCase cases[] = {
		{1000, 1000, 900, 100, 100, 900, -100, 1100},
		{1000, 1000, 500, 500, 400, 600, untouched, untouched},
		// Exactly half a world away counts as within it.
		{1000, 1000, 600, 100, 100, 600, untouched, untouched},
	};
	for (const ClosestCase& c : cases) {
		setWorld(c.worldW, c.worldH);
		float outX = untouched, outY = untouched;
		setRealDistance(outX, outY, c.x, c.y, c.refX, c.refY);
		EXPECT_FLOAT_EQ(outX, c.expectX) << c.x << " against " << c.refX;
		EXPECT_FLOAT_EQ(outY, c.expectY) << c.y << " against " << c.refY;
	}
}

TEST_F(WrapGeometry, MovedPositionsWrapBackIntoTheWorld)
{
	// No world size is set here; the expected values rely on the fixture's 3000 x 2000 world.
	// 3001.5 becomes 1.5 and -0.5 becomes 2999.5, while 6500 reaches only 3500.
	const struct {
		float x, y;
		float expectX, expectY;
	} cases[] = {
		{3001.5f, 2010, 1.5f, 10},
		{-0.5f, -20, 2999.5f, 1980},
		// The edges themselves belong to the world.
		{3000, 2000, 3000, 2000},
		{0, 0, 0, 0},
		// One world size at most per call.
		{6500, -2500, 3500, -500},
	};
	for (const auto& c : cases) {
		float x = c.x, y = c.y;
		wrapIntoWorld(x, y);
		EXPECT_FLOAT_EQ(x, c.expectX) << c.x;
		EXPECT_FLOAT_EQ(y, c.expectY) << c.y;
	}
}

TEST(RelativeAngle, ShiftsByWholeTurnsIntoHalfATurnOfTheReference)
{
	// The second angle is moved by whole turns of 2π until it lies within half a turn of the
	// first. With a = 0, b = 7 gives 7 - 2π ≈ 0.717. With a = 10, b = 0 gives 0 + 2·2π ≈ 12.566.
	// An angle exactly π away stays where it is.
	struct Case {
		float a, b, expected;
	} cases[] = {
		{0, 7, 0.7168147f},
		{0, -4, 2.2831855f},
		{0, 1, 1},
		{0, 3.14159265f, 3.14159265f},
		{10, 0, 12.566371f},
		{-10, 0, -12.566371f},
	};
	for (const Case& c : cases) {
		EXPECT_NEAR(getRelativeAngle(c.a, c.b), c.expected, 1e-4) << c.a << ", " << c.b;
		EXPECT_LE(std::fabs(getRelativeAngle(c.a, c.b) - c.a), 3.1416f);
	}
}
