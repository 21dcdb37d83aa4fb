#include "battle/HeldControls.h"

Uint8* keystates = nullptr;
