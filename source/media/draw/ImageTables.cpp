#include "media/draw/ImageTables.h"

#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/SurfaceHelpers.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

SDL_Surface** image = nullptr;
SDL_Surface** shipImage = nullptr;
SDL_Surface** powerupImage = nullptr;
ASFrame** animation = nullptr;
int* animationNumFrames = nullptr;
SDL_Surface** EPodImage = nullptr;
int EPodImageCount = 0;

namespace {

const int IMAGE_SLOTS = 20, SHIP_SLOTS = 15, FRAME_SETS = 13;
const int NO_ID = -1;

// How a picture file becomes a table picture.
enum Conversion {
	ALPHA, // display format with per-pixel alpha
	PLAIN, // display format without alpha
};

struct TablePicture {
	int slot;
	const char* path;
	Conversion conversion;
	int id; // registry id, NO_ID for none
};

const TablePicture imagePictures[] = {
	{0, "pics/Asteroid1.png", ALPHA, 0},
	{2, "pics/ball.png", ALPHA, 2},
	{3, "pics/chain.png", ALPHA, 3},
	{4, "pics/Asteroid2.png", ALPHA, 4},
	{5, "pics/ships/epod.png", PLAIN, 5},
	{14, "pics/blank.png", ALPHA, 6},
};

const TablePicture shipPictures[] = {
	{0, "pics/ships/ship01.png", ALPHA, 100},
	{1, "pics/ships/ship02a.png", ALPHA, 101},
	{2, "pics/ships/ship02b.png", ALPHA, 102},
	{3, "pics/ships/ship02c.png", ALPHA, 103},
	{4, "pics/ships/ship02d.png", ALPHA, 104},
	{5, "pics/ships/ship03a.png", ALPHA, 105},
	{6, "pics/ships/ship03b.png", ALPHA, 106},
	{7, "pics/ships/ship04.png", ALPHA, 107},
	{8, "pics/ships/ship05a.png", ALPHA, 108},
	{9, "pics/ships/ship05b.png", ALPHA, 109},
	{10, "pics/ships/ship06.png", ALPHA, 110},
	{11, "pics/ships/drone01.png", ALPHA, 111},
};

// Registered only: the turret (without a colour key), the shield bubble and
// the two objective markers. The power-up pictures come from the source that
// setPowerupPictures installs.
const TablePicture turretPictures[] = {
	{NO_ID, "pics/turrets/turret01.png", ALPHA, 200},
};

const TablePicture markerPictures[] = {
	{NO_ID, "pics/shield.png", ALPHA, 28},
	{NO_ID, "pics/star.png", ALPHA, 29},
	{NO_ID, "pics/protect.png", ALPHA, 30},
};

// Frame i of a set is the file prefix + (i + 1) + ".png", or with letters
// prefix + ('a' + i) + ".png".
struct FrameSet {
	int frames;
	const char* prefix;
	bool letters;
	Conversion conversion;
	int duration; // ms per frame
};

const FrameSet frameSets[FRAME_SETS] = {
	{27, "pics/exp1/", false, ALPHA, 20},
	{9, "pics/exp2/", false, ALPHA, 20},
	{7, "pics/exp3/", false, ALPHA, 20},
	{9, "pics/boost1/", false, ALPHA, 20},
	{9, "pics/exp4/", false, ALPHA, 20},
	{9, "pics/exp5/", false, ALPHA, 20},
	{9, "pics/exp6/", false, ALPHA, 20},
	{7, "pics/exp7/", false, ALPHA, 20},
	{10, "pics/smoke1/", false, ALPHA, 20},
	{6, "pics/smoke2/", false, ALPHA, 20},
	{8, "pics/smoke3/", false, ALPHA, 20},
	{8, "pics/heat/", false, ALPHA, 60},
	{3, "pics/wingmen/wing1", true, PLAIN, 100},
};

int powerupPictureCount = 0;
KindPictureSource powerupPictureSource = nullptr;

// Every picture initImages made, for freeImages.
std::vector<SDL_Surface*> loadedPictures;

// The registry ids one load of the tables has given out, with the file of each.
typedef std::map<int, std::string> TakenIds;

bool reportUnreadable(const std::string& path)
{
	std::printf("Failed to load picture: %s (%s)\n", path.c_str(), IMG_GetError());
	std::fflush(stdout);
	return false;
}

// The picture converted; NULL (after naming it) when it cannot be read or converted.
SDL_Surface* loadPicture(const std::string& path, Conversion conversion)
{
	SDL_Surface* loaded = IMG_Load(path.c_str());
	SDL_Surface* picture = nullptr;
	if (loaded)
		picture = conversion == ALPHA ? displayFormatAlpha(loaded) : QLO_DisplayFormat(loaded);
	if (picture)
		loadedPictures.push_back(picture);
	else
		reportUnreadable(path);
	return picture;
}

Uint32 magentaKey(SDL_Surface* s)
{
	return SDL_MapRGBA(s->format, 255, 0, 255, 255);
}

// Registers the picture under the id; false, naming both files, when this
// load gave the id to another one.
bool registerPicture(int id, SDL_Surface* picture, const std::string& path, TakenIds& taken)
{
	const auto entry = taken.emplace(id, path);
	if (!entry.second) {
		std::printf("Picture id %d of %s is already that of %s.\n", id, path.c_str(), entry.first->second.c_str());
		std::fflush(stdout);
		return false;
	}
	objectImages.add(id, picture);
	return true;
}

// Loads each picture into its slot of table (when it has one) and registers it.
bool loadPictures(const TablePicture* pictures, size_t count, SDL_Surface** table, bool keyed, TakenIds& taken)
{
	for (size_t i = 0; i < count; ++i) {
		const TablePicture& p = pictures[i];
		SDL_Surface* picture = loadPicture(p.path, p.conversion);
		if (!picture)
			return false;
		if (table)
			table[p.slot] = picture;
		if (p.id != NO_ID && !registerPicture(p.id, picture, p.path, taken))
			return false;
		if (keyed)
			QLO_SetColorkey(picture, magentaKey(picture));
	}
	return true;
}

template <class T>
T* newTable(int size)
{
	return new T[size]();
}

bool loadFrameSets()
{
	animation = newTable<ASFrame*>(FRAME_SETS);
	animationNumFrames = newTable<int>(FRAME_SETS);
	for (int set = 0; set < FRAME_SETS; ++set) {
		const FrameSet& f = frameSets[set];
		animationNumFrames[set] = f.frames;
		animation[set] = new ASFrame[f.frames];
		for (int i = 0; i < f.frames; ++i) {
			std::string number = f.letters ? std::string(1, char('a' + i)) : std::to_string(i + 1);
			SDL_Surface* picture = loadPicture(f.prefix + number + ".png", f.conversion);
			if (!picture)
				return false;
			animation[set][i].picture = picture;
			animation[set][i].duration = f.duration;
		}
	}
	return true;
}

template <size_t N>
bool loadPictures(const TablePicture (&pictures)[N], SDL_Surface** table, bool keyed, TakenIds& taken)
{
	return loadPictures(pictures, N, table, keyed, taken);
}

// The installed power-up pictures, slot k for kind k.
std::vector<TablePicture> powerupPictures()
{
	std::vector<TablePicture> pictures;
	for (int k = 0; k < powerupPictureCount; ++k) {
		const KindPicture p = powerupPictureSource(k);
		pictures.push_back({k, p.path, ALPHA, p.id});
	}
	return pictures;
}

} // namespace

void setPowerupPictures(int count, KindPictureSource source)
{
	powerupPictureCount = source ? count : 0;
	powerupPictureSource = source;
}

bool initImages()
{
	TakenIds taken;
	image = newTable<SDL_Surface*>(IMAGE_SLOTS);
	if (!loadPictures(imagePictures, image, false, taken))
		return false;
	image[1] = image[0];
	if (!registerPicture(1, image[1], imagePictures[0].path, taken))
		return false;
	const char* arrow = "pics/arrow.png";
	image[15] = images.copy(arrow, nullptr);
	if (!image[15])
		return reportUnreadable(arrow);
	loadedPictures.push_back(image[15]);
	QLO_SetColorkey(image[15], magentaKey(image[15]));

	shipImage = newTable<SDL_Surface*>(SHIP_SLOTS);
	const std::vector<TablePicture> powerups = powerupPictures();
	powerupImage = powerupPictureCount ? newTable<SDL_Surface*>(powerupPictureCount) : nullptr;
	return loadPictures(shipPictures, shipImage, true, taken) && loadPictures(turretPictures, nullptr, false, taken) &&
		loadPictures(powerups.data(), powerups.size(), powerupImage, false, taken) &&
		loadPictures(markerPictures, nullptr, false, taken) && loadFrameSets();
}

template <class T>
void dropTable(T*& table)
{
	delete[] table;
	table = nullptr;
}

void freeImages()
{
	objectImages.clear();
	for (SDL_Surface* picture : loadedPictures)
		SDL_FreeSurface(picture);
	loadedPictures.clear();
	if (animation)
		for (int set = 0; set < FRAME_SETS; ++set)
			delete[] animation[set];
	dropTable(animation);
	dropTable(animationNumFrames);
	dropTable(image);
	dropTable(shipImage);
	dropTable(powerupImage);
}

SDL_Surface* getEPodImage(int team)
{
	if (EPodImage && team >= 0 && team < EPodImageCount && EPodImage[team])
		return EPodImage[team];
	return image ? image[5] : nullptr;
}

int randShipPic()
{
	return 100 + std::rand() % 11;
}

int randTurretPic()
{
	(void)std::rand();
	return 200;
}
