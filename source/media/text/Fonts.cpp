/*
 * Defines the five global fonts; each stays empty until start-up loads its sheet.
 */
#include "media/text/Fonts.h"

Typerra RS20Font;
Typerra BC14Font;
Typerra BKC14Font;
Typerra RB14Font;
Typerra GS45Font;
