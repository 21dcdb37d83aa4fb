// Brantora's entry point: start-up, the menus and the battles live in the
// subsystem libraries.
#include "battle/Startup.h"

int main(int argc, char** argv)
{
	return brantoraMain(argc, argv);
}
