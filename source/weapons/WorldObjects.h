#ifndef BRANTORA_WEAPONS_WORLDOBJECTS_H
#define BRANTORA_WEAPONS_WORLDOBJECTS_H

class CObject;
class Junk;
class Wall;

// A piece of junk and a wall as the world objects they are, for the code of
// the weapons that walks the battle's junk and wall lists without knowing
// those classes.
CObject* asWorldObject(Junk* piece);
CObject* asWorldObject(Wall* wall);

#endif
