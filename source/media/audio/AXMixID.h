#ifndef BRANTORA_MEDIA_AXMIXID_H
#define BRANTORA_MEDIA_AXMIXID_H

namespace AX {

// Base of the mixer's handles: an index naming a sample, a music track or a
// mixing channel (-1 names nothing). Destroying a handle frees nothing.
class MixID {
public:
	explicit MixID(int id = -1) : id(id) {}
	MixID(const MixID& other) = default;
	MixID& operator=(const MixID& other) = default;
	virtual ~MixID() = 0;

	virtual bool isSound() const { return false; }
	virtual bool isMusic() const { return false; }
	virtual bool isChannel() const { return false; }
	virtual bool isGood() const { return id >= 0; }
	virtual bool isBad() const { return id < 0; }

	int getID() const { return id; }

protected:
	int id;
};

inline MixID::~MixID() {}

}

#endif
