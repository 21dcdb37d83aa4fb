#include "weapons/WorldObjects.h"

#include "battle/CObject.h"

// Junk and Wall derive from CObject alone, so each pointer is its CObject's
// address. With their headers included this becomes the plain conversion.
CObject* asWorldObject(Junk* piece)
{
	return reinterpret_cast<CObject*>(piece);
}

CObject* asWorldObject(Wall* wall)
{
	return reinterpret_cast<CObject*>(wall);
}
