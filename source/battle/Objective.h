#ifndef BRANTORA_BATTLE_OBJECTIVE_H
#define BRANTORA_BATTLE_OBJECTIVE_H

#include <vector>

#include <string>

#include <SDL.h>

#include "battle/CObject.h"

// What a team must achieve in a battle, as a node of an objective tree: the
// leaves test the world (opponents left, a target's fate, the battle time, a
// target's place), the operators combine their children. Each human player
// has one tree, at its index in env.objectives. isComplete() answers 0 while
// the goal is open, 1 when it is reached and 2 when it is missed; once lock()
// has run, the node keeps the answer it gave then. Team 0 is nobody's team:
// its fighters are opponents of every objective, a team-0 objective's too.
// Trees are deleted through Objective*; an operator deletes its children.
class Objective {
public:
	enum Result { Running = 0, Complete = 1, Failed = 2 };

	Objective() = default;
	explicit Objective(int team) : team(team) {}
	Objective(const Objective&) = delete;
	Objective& operator=(const Objective&) = delete;
	virtual ~Objective() = default;

	bool locked = false;
	// The answer stored by lock().
	int result = 0;
	int team = 0;

	// The stored result once locked, else the kind's live rule.
	int isComplete() { return locked ? result : liveResult(); }
	// Marks of the objective in view `view` (the index of a human player, its
	// view and its ship); nothing by default.
	virtual void draw(int) {}
	// One debug line on standard output.
	virtual void print();
	// Freezes this node (not its children) at its present answer.
	void lock();

protected:
	virtual int liveResult() = 0;
	// The debug line "<label>: team=<team> complete=<0 or 1><tail>".
	void printLine(const char* label, const std::string& tail = "");
	// Whether this objective may draw into the view: the view's ship is of
	// the objective's team.
	bool viewIsOurs(int view);
	// viewIsOurs, and the objective is not failed.
	bool mayDraw(int view) { return viewIsOurs(view) && isComplete() != Failed; }
};

// The children of an operator, in document order; owned.
class ObjectiveChildren {
public:
	ObjectiveChildren() = default;
	ObjectiveChildren(const ObjectiveChildren&) = delete;
	ObjectiveChildren& operator=(const ObjectiveChildren&) = delete;
	~ObjectiveChildren();

	void add(Objective* child) { items.push_back(child); }
	int size() const { return int(items.size()); }
	Objective* operator[](int i) const { return items[i]; }
	void draw(int view);
	// The first child's answer equal to decisive, or else 0 when a child is
	// running, or else allOthers. The children are asked in order and no
	// further once one is decisive.
	int combine(int decisive, int allOthers);

private:
	std::vector<Objective*> items;
};

// Complete when every child is (also with none); failed as soon as one is.
class ObjectiveOperatorAND : public Objective {
public:
	explicit ObjectiveOperatorAND(int team) : Objective(team) {}

	ObjectiveChildren children;

	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override { return children.combine(Failed, Complete); }
};

// Complete as soon as one child is (also with none); failed when all are.
class ObjectiveOperatorOR : public Objective {
public:
	explicit ObjectiveOperatorOR(int team) : Objective(team) {}

	ObjectiveChildren children;

	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override;
};

// Complete while its child is running or failed; running while the child is
// complete or when there is none. Never failed.
class ObjectiveOperatorNOT : public Objective {
public:
	explicit ObjectiveOperatorNOT(int team) : Objective(team) {}
	~ObjectiveOperatorNOT() override;

	// Set by the objective reader; owned.
	Objective* child = nullptr;

	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override;
};

// The rule of the three kinds below: complete once no opponent of the kind
// (any kind for KIND_UNSET) in env.allFighters has hit points left; never
// failed.
class ObjectiveNoOpponentsLeft : public Objective {
public:
	void print() override;

protected:
	ObjectiveNoOpponentsLeft(int team, int kind, const char* label) : Objective(team), kind(kind), label(label) {}
	int liveResult() override;

private:
	int kind;
	const char* label;
};

class Objective_DestroyAllEnemies : public ObjectiveNoOpponentsLeft {
public:
	explicit Objective_DestroyAllEnemies(int team)
		: ObjectiveNoOpponentsLeft(team, KIND_UNSET, "Objective_DestroyAllEnemies")
	{}
};

// Counting ships and drones only.
class Objective_DestroyAllEnemyShips : public ObjectiveNoOpponentsLeft {
public:
	explicit Objective_DestroyAllEnemyShips(int team)
		: ObjectiveNoOpponentsLeft(team, KIND_SHIP, "Objective_DestroyAllEnemyShips")
	{}
};

// Counting turrets only.
class Objective_DestroyAllEnemyTurrets : public ObjectiveNoOpponentsLeft {
public:
	explicit Objective_DestroyAllEnemyTurrets(int team)
		: ObjectiveNoOpponentsLeft(team, KIND_TURRET, "Objective_DestroyAllEnemyTurrets")
	{}
};

// The world object with that map id, looked up when an objective is built:
// the first fighter of env.allFighters that has it, else the first piece of
// env.junk, else null.
CObject* findObjectiveTarget(int id);

// Complete once the target has no hit points left, or when there is none.
class Objective_DestroyTarget : public Objective {
public:
	Objective_DestroyTarget(int team, int targetId);

	// Not owned; stays readable until the trees are freed.
	CObject* target;

	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override;
};

// Failed once the target has no hit points left; complete until then, and
// for good when there is no target.
class Objective_ProtectTarget : public Objective {
public:
	Objective_ProtectTarget(int team, int targetId);

	CObject* target;

	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override;
};

// Seconds of battle since the battle's start time.
float battleTime();

// Complete while the battle time is below the limit, failed from then on.
class Objective_TimeBefore : public Objective {
public:
	Objective_TimeBefore(int team, float seconds) : Objective(team), limit(seconds) {}

	float limit;

	// The limit minus the battle time.
	virtual float getTimeLeft();
	void print() override;

protected:
	int liveResult() override;
};

// Complete once the battle time has passed the limit, running before.
class Objective_TimeAfter : public Objective {
public:
	Objective_TimeAfter(int team, float seconds) : Objective(team), limit(seconds) {}

	float limit;

	// The battle time minus the limit.
	virtual float getTimeLeft();
	void print() override;

protected:
	int liveResult() override;
};

// The area brought into the world: x and y moved by whole world sizes until
// they lie from 0 to the world's width and height; w and h kept. Nothing
// moves on a world without a size.
SDL_Rect wrapObjectiveArea(SDL_Rect area);

// Complete while the target lies in the area, or when there is none.
class Objective_TargetWithinArea : public Objective {
public:
	Objective_TargetWithinArea(int team, int targetId, const SDL_Rect& area);

	CObject* target;
	SDL_Rect area;

	// The area in red, for views of the objective's team.
	void draw(int view) override;
	void print() override;

protected:
	int liveResult() override;
};

// Complete while the target lies outside the area, or when there is none.
class Objective_TargetOutsideArea : public Objective {
public:
	Objective_TargetOutsideArea(int team, int targetId, const SDL_Rect& area);

	CObject* target;
	SDL_Rect area;

	void print() override;

protected:
	int liveResult() override;
};

#endif
