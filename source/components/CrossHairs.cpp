#include "components/CrossHairs.h"

#include <cstddef>

namespace {

struct CrossStyle {
	CrossFn fn;
	const char* name;
};

const CrossStyle styles[] = {
	{filledSquareCross, "Square"},
	{circleCross, "Circle"},
	{filledCircleCross, "Filled Circle"},
};
const int styleCount = int(sizeof styles / sizeof styles[0]);

} // namespace

void filledSquareCross(int x, int y, Uint32 colour, int view)
{
	(void)view;
	(void)x;
	(void)y;
	(void)colour;
}

void circleCross(int x, int y, Uint32 colour, int view)
{
	(void)view;
	(void)x;
	(void)y;
	(void)colour;
}

void filledCircleCross(int x, int y, Uint32 colour, int view)
{
	(void)view;
	(void)x;
	(void)y;
	(void)colour;
}

CrossFn getCrossFn(int number)
{
	return number >= 0 && number < styleCount ? styles[number].fn : nullptr;
}

int getCrossNum(CrossFn fn)
{
	for(int i = 0; i < styleCount; ++i)
		if(fn && styles[i].fn == fn)
			return i;
	return -1;
}

const char* getCrossName(CrossFn fn)
{
	int number = getCrossNum(fn);
	return number < 0 ? "Something" : styles[number].name;
}

bool hasFlag(unsigned value, unsigned flags)
{
	return (value & flags) == flags;
}
