/*
 * Plays frame animations against the millisecond tick clock. The frames are either a caller's
 * table, which is only borrowed, or pictures loaded from a text list, which are owned and freed
 * here. Each draw runs advance, which starts the clock on its first call and then steps past each
 * frame whose scaled duration has run out, counting passes down. drawFrame then blits the current
 * picture, turned through Quillo when an angle is given. stop and play share lastTicks and
 * pauseRemainder, so a pause keeps the current frame's progress.
 */
#include "media/draw/ASAnimation.h"

#include "media/draw/Quillo.h"
#include "media/core/Ticks.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

ASAnimation::ASAnimation()
	: frames(nullptr), numFrames(0), w(0), h(0), ownsFrames(true), speed(1.0f), frame(0), lastTicks(0),
	  clockStarted(false), rect{0, 0, 0, 0}, dest(nullptr), paused(false), pauseRemainder(0), loopsLeft(-1)
{}

ASAnimation::ASAnimation(ASFrame* table, int n, SDL_Surface*& target, float playSpeed) : ASAnimation()
{
	speed = playSpeed;
	dest = &target;
	loadAnim(table, n);
}

ASAnimation::ASAnimation(const char* listFile, SDL_Surface*& target, float playSpeed) : ASAnimation()
{
	ownsFrames = false;
	speed = playSpeed;
	dest = &target;
	loadAnim(listFile);
}

ASAnimation::~ASAnimation()
{
	freeFrames();
}

// A borrowed table is left alone here; both loadAnim overloads then overwrite frames and numFrames
// themselves.
void ASAnimation::freeFrames()
{
	if (!ownsFrames)
		return;
	for (int i = 0; i < numFrames; ++i)
		SDL_FreeSurface(frames[i].picture);
	delete[] frames;
	frames = nullptr;
	numFrames = 0;
}

// Frames without a picture are skipped; with no frames, w and h stay 0.
void ASAnimation::measure()
{
	w = h = 0;
	for (int i = 0; i < numFrames; ++i)
		if (frames[i].picture) {
			w = std::max(w, frames[i].picture->w);
			h = std::max(h, frames[i].picture->h);
		}
}

void ASAnimation::startState()
{
	rect = {0, 0, Uint16(w), Uint16(h)};
	clockStarted = false;
	paused = false;
	frame = 0;
	pauseRemainder = 0;
}

void ASAnimation::loadAnim(ASFrame* table, int n)
{
	freeFrames();
	ownsFrames = false;
	frames = table;
	numFrames = table ? std::max(n, 0) : 0;
	measure();
	startState();
}

namespace {

// The "name milliseconds" pair of a list line, without its comment.
bool parseFrameLine(const char* line, std::string& name, int& duration)
{
	std::string text(line);
	const std::string::size_type comment = text.find("//");
	if (comment != std::string::npos)
		text.erase(comment);
	const char* blanks = " \t\r\n";
	std::vector<std::string> words;
	for (std::string::size_type at = text.find_first_not_of(blanks); at != std::string::npos;
		 at = text.find_first_not_of(blanks, at)) {
		const std::string::size_type end = text.find_first_of(blanks, at);
		words.push_back(text.substr(at, end - at));
		at = end;
	}
	if (words.size() < 2)
		return false;
	name = words[0];
	duration = atoi(words[1].c_str());
	return true;
}

bool isFrameLine(const char* line)
{
	// Only lines that hold something other than leading spaces and a "//" comment are counted;
	// this count sizes the frame array before the file is rewound and read a second time.
	const char* p = line + strspn(line, " \t\n");
	return *p && strncmp(p, "//", 2) != 0;
}

} // namespace

bool ASAnimation::loadAnim(const char* listFile)
{
	freeFrames();
	ownsFrames = true;
	frames = nullptr;
	numFrames = 0;
	w = h = 0;
	startState();
	FILE* file = listFile ? fopen(listFile, "r") : nullptr;
	if (!file) {
		fprintf(stderr, "File not found: %s\n", listFile ? listFile : "(null)");
		return false;
	}
	char line[80];
	int count = 0;
	while (fgets(line, sizeof line, file))
		count += isFrameLine(line);
	rewind(file);

	const std::string path(listFile);
	const std::string::size_type slash = path.find_last_of("/\\");
	// Picture names are taken relative to the list's folder, trailing slash included; a list path
	// without a slash leaves them relative to the working directory.
	const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
	frames = new ASFrame[std::max(count, 1)];
	std::string name;
	int duration = 0;
	while (numFrames < count && fgets(line, sizeof line, file)) {
		if (!parseFrameLine(line, name, duration))
			continue;
		const std::string picturePath = folder + name;
		SDL_Surface* loaded = IMG_Load(picturePath.c_str());
		// The display-format copy replaces the loaded surface. When conversion fails, the loaded
		// surface is kept. When loading failed too, the frame holds a null picture, which
		// drawFrame skips while the clock still runs through its duration.
		SDL_Surface* converted = loaded ? SDL_DisplayFormatAlpha(loaded) : nullptr;
		if (converted)
			SDL_FreeSurface(loaded);
		else
			converted = loaded;
		if (!converted)
			fprintf(stderr, "\nError loading frame %d from %s\n", numFrames, picturePath.c_str());
		frames[numFrames].picture = converted;
		frames[numFrames].duration = duration;
		++numFrames;
	}
	fclose(file);
	measure();
	startState();
	return true;
}

void ASAnimation::play(int loops)
{
	loopsLeft = loops;
	// Resuming moves the start time back by the progress kept in stop: paused 40 ms into a frame
	// and resumed at tick 1000, lastTicks becomes 960, so the frame carries on where it was.
	if (paused && clockStarted)
		lastTicks = getTicks() - Uint32(pauseRemainder);
	paused = false;
}

void ASAnimation::stop()
{
	if (paused)
		return;
	pauseRemainder = clockStarted ? int(getTicks() - lastTicks) : 0;
	paused = true;
}

void ASAnimation::reset()
{
	frame = 0;
	clockStarted = false;
}

// A frame shows for at least a millisecond, so that no table can stall the clock.
int ASAnimation::durationOf(int index) const
{
	return std::max(frames[index].duration, 1);
}

bool ASAnimation::advance()
{
	if (paused)
		return true;
	const Uint32 now = getTicks();
	// The first call only stamps the clock, so the first frame's time counts from its first draw.
	if (!clockStarted) {
		lastTicks = now;
		clockStarted = true;
		return true;
	}
	const float elapsed = std::min(float(now - lastTicks) * speed, 2.0e9f);
	int over = int(elapsed) - durationOf(frame);
	// Steps through every frame the scaled time has passed: with 100 ms frames and 250 ms elapsed,
	// over goes 150, 50, -50 and stops on frame 2. Each step restarts the clock at the current
	// tick, so time beyond a frame's end is not carried into the next.
	while (over > 0) {
		lastTicks = getTicks();
		if (++frame >= numFrames) {
			frame = 0;
			// -1 is never decremented and so never reaches 0; 0 is not decremented either and ends
			// at the first wrap, like 1.
			if (loopsLeft > 0)
				--loopsLeft;
			if (loopsLeft == 0) {
				// Ending leaves the animation paused at frame 0 with its clock not started, so a
				// later play starts fresh.
				stop();
				reset();
				return false;
			}
		}
		over -= durationOf(frame);
	}
	return true;
}

void ASAnimation::blit(SDL_Surface* picture, int x, int y)
{
	rect = {Sint16(x), Sint16(y), Uint16(picture->w), Uint16(picture->h)};
	SDL_BlitSurface(picture, nullptr, *dest, &rect);
}

bool ASAnimation::turnedMayShow(const SDL_Surface* picture, float x, float y, bool centred) const
{
	// However it is turned, the picture keeps within its half diagonal of
	// its centre.
	const int reach = int(std::sqrt(double(picture->w) * picture->w + double(picture->h) * picture->h) / 2) + 2;
	// Uncentred, the turned surface has its top-left corner at (x, y), so its centre is taken as
	// about reach past it; a 30 by 40 picture has a 50-pixel diagonal, giving reach 27.
	const int cx = centred ? int(x) : int(x) + reach, cy = centred ? int(y) : int(y) + reach;
	const SDL_Rect& clip = (*dest)->clip_rect;
	return cx + reach >= clip.x && cx - reach < clip.x + clip.w && cy + reach >= clip.y && cy - reach < clip.y + clip.h;
}

int ASAnimation::drawFrame(float x, float y, const float* angle, bool centred)
{
	if (numFrames <= 0)
		return loopsLeft;
	if (!advance())
		return 0;
	SDL_Surface* picture = frames[frame].picture;
	if (!picture || !dest || !*dest)
		return loopsLeft;
	if (!angle) {
		blit(picture, int(x), int(y));
		return loopsLeft;
	}
	// The bounds test comes first, so that pictures entirely outside the clip rectangle cost no
	// rotation.
	if (!turnedMayShow(picture, x, y, centred))
		return loopsLeft;
	// The turned copy is scaled by 1 and smoothed, and it is freed right after the blit; a failed
	// transform draws nothing.
	SDL_Surface* turned = QLO_Transform(picture, 0, *angle, 1, 1, QLO_SMOOTH);
	if (turned) {
		const int left = centred ? int(x) - turned->w / 2 : int(x);
		const int top = centred ? int(y) - turned->h / 2 : int(y);
		blit(turned, left, top);
		SDL_FreeSurface(turned);
	}
	return loopsLeft;
}

int ASAnimation::draw(float x, float y)
{
	return drawFrame(x, y, nullptr, false);
}

int ASAnimation::drawRotated(float x, float y, float angle)
{
	return drawFrame(x, y, &angle, false);
}

int ASAnimation::drawRotatedCenter(float x, float y, float angle)
{
	return drawFrame(x, y, &angle, true);
}
