#ifndef BRANTORA_MEDIA_FONTS_H
#define BRANTORA_MEDIA_FONTS_H

#include "media/text/Typerra.h"

// The game's five fonts, empty until start-up loads their sheets.
extern Typerra RS20Font; // "pics/fonts/RedSystem20.bmp": menus, popups, loading and results screens
extern Typerra BC14Font; // "pics/fonts/BlueComic14.png": title screen, radar target box, shop
extern Typerra BKC14Font; // "pics/fonts/BlackComic14.png": shop descriptions
extern Typerra RB14Font; // "pics/fonts/RedBodoni14.png": HUD texts, target information
extern Typerra GS45Font; // "pics/fonts/GoldSans45.png": countdown and end-of-battle banner

#endif
