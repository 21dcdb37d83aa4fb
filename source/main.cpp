// Brantora's entry point: everything the program does at start-up, in battle
// and in the menus lives in the subsystem libraries.
#include <cstdio>

int main(int argc, char** argv)
{
	(void)argv;
	if(argc > 1)
		return 0;
	std::printf("Brantora cannot start yet: start-up, the battle world and the menus are not built.\n");
	return 1;
}
