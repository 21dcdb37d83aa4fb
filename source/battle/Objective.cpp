/*
 * Defines the objective tree that decides a battle for one team. Leaf objectives look up a fighter
 * or junk piece by id when built, and on each check read its hit points, its position or the
 * battle clock. AND, OR and NOT nodes combine their children's Running, Complete and Failed
 * answers. Nodes also draw target markers or a shaded area into a player's view, and print a
 * one-line debug summary. Calling lock records the answer given at that moment.
 */
#include "battle/Objective.h"

#include <cstdio>
#include <string>

#include "battle/CObject.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/Junk.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"

namespace {

// Registry pictures of the target markers.
const int destroyMarkerImage = 29;
const int protectMarkerImage = 30;

// The first element of the list for which pred holds, or null. The walk
// keeps the cursor of any walk of the same list it runs inside.
template <class T, class Pred>
T firstIn(List<T>* list, Pred pred)
{
	if (!list)
		return nullptr;
	T found = nullptr;
	list->pushi();
	list->reset();
	while (!found && list->ready()) {
		T element = list->iterate();
		if (pred(element))
			found = element;
	}
	list->popi();
	return found;
}

// Whether a fighter of the kind (any kind for KIND_UNSET) that is an
// opponent of the team still has hit points.
bool opponentLeft(int team, int kind)
{
	// A team-0 fighter counts as an opponent of every team, team 0 included; fighters at 0 HP or
	// below are ignored.
	return firstIn(env.allFighters, [team, kind](FightingObject* f) {
		if (kind != KIND_UNSET && f->kind != kind)
			return false;
		const int other = f->getTeam();
		return (other != team || other == 0) && f->getHP() > 0;
	}) != nullptr;
}

// The tails of the debug lines.
std::string targetTail(CObject* target)
{
	return " targetID=" + std::to_string(target ? target->id : -1);
}

std::string timeTail(float left)
{
	char text[64];
	std::snprintf(text, sizeof(text), " timeLeft=%.2f", left);
	return text;
}

bool targetInArea(CObject* target, SDL_Rect& area)
{
	// The target's position is truncated to whole pixels before the rectangle test.
	return target && inRect(int(target->x), int(target->y), area);
}

// (x, y) of the world moved to its image nearest the view's ship, in screen
// coordinates of the view.
void toView(float& x, float& y, int view)
{
	FightingObject* ship = viewShip(view);
	getRelativePosf(x, y, ship->x, ship->y);
	getScreenCoordsf(x, y, view);
}

void drawMarker(CObject* target, int imageId, int view)
{
	SDL_Surface* marker = objectImages[imageId].base;
	if (!target || !marker || !screen)
		return;
	float x = target->x, y = target->y;
	toView(x, y, view);
	QLO_DrawCenter(marker, screen, toSint16(int(x) - 20), toSint16(int(y) - 20));
}

} // namespace

void Objective::print()
{
	printLine("Objective");
}

void Objective::printLine(const char* label, const std::string& tail)
{
	std::printf("%s: team=%d complete=%d%s\n", label, team, isComplete() == Complete ? 1 : 0, tail.c_str());
}

void Objective::lock()
{
	// Records the answer isComplete gives at this moment along with the locked flag.
	result = isComplete();
	locked = true;
}

bool Objective::viewIsOurs(int view)
{
	FightingObject* ship = viewShip(view);
	return ship && ship->getTeam() == team;
}

ObjectiveChildren::~ObjectiveChildren()
{
	for (Objective* child : items)
		delete child;
}

void ObjectiveChildren::draw(int view)
{
	for (Objective* child : items)
		child->draw(view);
}

// Returns decisive as soon as any child gives it; otherwise Running if some child still runs, else
// allOthers. For OR, children Failed and Running give Running, while two Failed children give
// Failed.
int ObjectiveChildren::combine(int decisive, int allOthers)
{
	bool running = false;
	for (Objective* child : items) {
		const int r = child->isComplete();
		if (r == decisive)
			return decisive;
		running = running || r == Objective::Running;
	}
	return running ? Objective::Running : allOthers;
}

void ObjectiveOperatorAND::draw(int view)
{
	if (mayDraw(view))
		children.draw(view);
}

void ObjectiveOperatorAND::print()
{
	printLine("Objective_OperatorAND", " numObjectives=" + std::to_string(children.size()));
}

int ObjectiveOperatorOR::liveResult()
{
	// An OR with no children counts as Complete.
	return children.size() == 0 ? Complete : children.combine(Complete, Failed);
}

void ObjectiveOperatorOR::draw(int view)
{
	if (mayDraw(view))
		children.draw(view);
}

void ObjectiveOperatorOR::print()
{
	printLine("Objective_OperatorOR", " numObjectives=" + std::to_string(children.size()));
}

ObjectiveOperatorNOT::~ObjectiveOperatorNOT()
{
	delete child;
}

int ObjectiveOperatorNOT::liveResult()
{
	// Complete while the child is Running or Failed; Running once the child completes or when
	// there is no child, so a NOT never reports Failed.
	return child && child->isComplete() != Complete ? Complete : Running;
}

void ObjectiveOperatorNOT::draw(int view)
{
	if (child && mayDraw(view))
		child->draw(view);
}

void ObjectiveOperatorNOT::print()
{
	printLine("Objective_OperatorNOT");
}

int ObjectiveNoOpponentsLeft::liveResult()
{
	return opponentLeft(team, kind) ? Running : Complete;
}

void ObjectiveNoOpponentsLeft::print()
{
	printLine(label);
}

CObject* findObjectiveTarget(int id)
{
	// Fighters are searched before junk, so a fighter wins an id that both share. An unknown id
	// yields null, which every leaf objective in this file then treats as Complete.
	CObject* fighter = firstIn(env.allFighters, [id](FightingObject* f) { return f->id == id; });
	if (fighter)
		return fighter;
	return firstIn(env.junk, [id](Junk* piece) { return piece->id == id; });
}

Objective_DestroyTarget::Objective_DestroyTarget(int team, int targetId)
	: Objective(team), target(findObjectiveTarget(targetId))
{}

int Objective_DestroyTarget::liveResult()
{
	// A missing target counts as destroyed.
	return target && target->getHP() > 0 ? Running : Complete;
}

void Objective_DestroyTarget::draw(int view)
{
	if (mayDraw(view))
		drawMarker(target, destroyMarkerImage, view);
}

void Objective_DestroyTarget::print()
{
	printLine("Objective_DestroyTarget", targetTail(target));
}

Objective_ProtectTarget::Objective_ProtectTarget(int team, int targetId)
	: Objective(team), target(findObjectiveTarget(targetId))
{}

int Objective_ProtectTarget::liveResult()
{
	// Fails once the target drops below 1 HP; otherwise, including a missing target, it is
	// Complete, so it never reports Running.
	return target && target->getHP() < 1 ? Failed : Complete;
}

void Objective_ProtectTarget::draw(int view)
{
	if (mayDraw(view))
		drawMarker(target, protectMarkerImage, view);
}

void Objective_ProtectTarget::print()
{
	printLine("Objective_ProtectTarget", targetTail(target));
}

float battleTime()
{
	// Seconds since the battle began; with clock 65500 and startTime 500 the answer is 65.0.
	return float((env.clock - env.startTime) / 1000.0);
}

float Objective_TimeBefore::getTimeLeft()
{
	return limit - battleTime();
}

int Objective_TimeBefore::liveResult()
{
	// Complete until the limit is reached, then Failed; at exactly the limit it has already
	// failed.
	return limit > battleTime() ? Complete : Failed;
}

void Objective_TimeBefore::print()
{
	printLine("Objective_TimeBefore", timeTail(getTimeLeft()));
}

float Objective_TimeAfter::getTimeLeft()
{
	// Seconds past the limit, negative before it is reached.
	return battleTime() - limit;
}

int Objective_TimeAfter::liveResult()
{
	// Running until the battle time passes the limit, then Complete.
	return battleTime() > limit ? Complete : Running;
}

void Objective_TimeAfter::print()
{
	printLine("Objective_TimeAfter", timeTail(getTimeLeft()));
}

SDL_Rect wrapObjectiveArea(SDL_Rect area)
{
	const int w = env.width, h = env.height;
	// With no world size yet, the area is kept unchanged.
	if (w <= 0 || h <= 0)
		return area;
	int x = area.x, y = area.y;
	// Only the corner is wrapped into 0..w and 0..h, and the size is untouched. With w 1000, x
	// 2500 becomes 500 and x -300 becomes 700, while an x equal to w stays as it is.
	while (x > w)
		x -= w;
	while (y > h)
		y -= h;
	while (x < 0)
		x += w;
	while (y < 0)
		y += h;
	area.x = toSint16(x);
	area.y = toSint16(y);
	return area;
}

Objective_TargetWithinArea::Objective_TargetWithinArea(int team, int targetId, const SDL_Rect& area)
	: Objective(team), target(findObjectiveTarget(targetId)), area(wrapObjectiveArea(area))
{}

int Objective_TargetWithinArea::liveResult()
{
	// Complete when the target is gone or stands inside the area, Running otherwise.
	return !target || targetInArea(target, area) ? Complete : Running;
}

void Objective_TargetWithinArea::draw(int view)
{
	if (!viewIsOurs(view) || !screen)
		return;
	// The area's centre is moved into view coordinates. Four rectangles are then blended over it,
	// each 3 px further in and fainter, with alpha falling from 200 to 50.
	const int halfW = area.w / 2, halfH = area.h / 2;
	float cx = float(area.x + halfW), cy = float(area.y + halfH);
	toView(cx, cy, view);
	const Uint32 red = SDL_MapRGB(RGB_getFormat(), 255, 0, 0);
	const Uint8 alphas[] = {200, 150, 100, 50};
	for (int step = 0; step < 4; ++step) {
		const int inset = step * 3;
		QLO_RectBlend(screen, Sint16(int(cx - halfW + inset)), Sint16(int(cy - halfH + inset)),
			Sint16(int(cx + halfW - inset)), Sint16(int(cy + halfH - inset)), red, alphas[step]);
	}
}

void Objective_TargetWithinArea::print()
{
	printLine("Objective_TargetWithinArea", targetTail(target));
	// The second line gives the target's position next to the wrapped area.
	if (target)
		std::printf("target:%.2f,%.2f   area=%d,%d,%d,%d\n", target->x, target->y, area.x, area.y, area.w, area.h);
}

Objective_TargetOutsideArea::Objective_TargetOutsideArea(int team, int targetId, const SDL_Rect& area)
	: Objective(team), target(findObjectiveTarget(targetId)), area(wrapObjectiveArea(area))
{}

int Objective_TargetOutsideArea::liveResult()
{
	// Running while the target is inside; a missing target counts as Complete.
	return targetInArea(target, area) ? Running : Complete;
}

void Objective_TargetOutsideArea::print()
{
	printLine("Objective_TargetOutsideArea", targetTail(target));
}
