#include "frontend/MenuFlow.h"

// The menus are not built yet: the flow ends at once, so the program shuts
// down right after start-up.
void redirectMenu() {}
