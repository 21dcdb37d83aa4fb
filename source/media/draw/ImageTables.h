#ifndef BRANTORA_MEDIA_IMAGETABLES_H
#define BRANTORA_MEDIA_IMAGETABLES_H

#include "media/draw/ASFrame.h"

#include <SDL.h>

// The fixed pictures game objects are built from, loaded once at start-up
// by initImages and kept for the whole run. Slots no table entry names stay
// unset.

// 20 slots: rocks, ball and chain, escape pod, the blank and the team arrow.
extern SDL_Surface** image;
// 15 slots: the ship pictures 0-10 and the drone 11, magenta colour-keyed.
extern SDL_Surface** shipImage;
// One slot per power-up kind: the kind's picture.
extern SDL_Surface** powerupImage;
// 13 frame tables (explosions, booster flame, smoke, heat, wing-men) and their frame counts.
extern ASFrame** animation;
extern int* animationNumFrames;

// The escape pod in each team's colour, built by battle set-up, which also
// sets EPodImageCount to the number of entries.
extern SDL_Surface** EPodImage;
extern int EPodImageCount;

// The picture of a kind that the layers above define (a power-up kind): its
// file and its id in objectImages.
struct KindPicture {
	const char* path;
	int id;
};
typedef KindPicture (*KindPictureSource)(int kind);
// The power-up pictures: the battle's table of power-up kinds installs its
// count and source before initImages, which loads picture k into slot k of
// powerupImage. Without a source powerupImage is null.
void setPowerupPictures(int count, KindPictureSource source);

// Loads the tables and registers their pictures in objectImages. A picture
// that cannot be read is named on standard output ("Failed to load picture:
// " and the path) and false is returned at once; start-up must stop then.
// So it is when two pictures would take the same registry id ("Picture id "
// and the id, with both paths).
[[nodiscard]] bool initImages();

// Frees every picture initImages loaded and the tables, which become null,
// and empties objectImages; shutdown calls it.
void freeImages();

// The escape pod of the team; a team without an entry gets the plain escape
// pod picture.
SDL_Surface* getEPodImage(int team);

// A random one of the ship pictures' ids, 100 to 110 (the drone's 111 aside).
int randShipPic();
// The turret picture's id 200, after one draw that plays no part.
int randTurretPic();

#endif
