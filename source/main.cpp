// Brantora's entry point: start-up, the menus and the battles live in the
// subsystem libraries; the front end hands the battle world its services
// before start-up.
#include "battle/Startup.h"
#include "frontend/MenuFlow.h"

int main(int argc, char** argv)
{
	installFrontEnd();
	return brantoraMain(argc, argv);
}
