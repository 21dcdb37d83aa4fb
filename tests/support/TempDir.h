#ifndef BRANTORA_TESTS_TEMPDIR_H
#define BRANTORA_TESTS_TEMPDIR_H

#include <string>

// A fresh folder under /tmp for one test, removed with everything in it when
// the test ends. With enter set, the test runs inside it and the previous
// working directory comes back afterwards.
class TempDir {
public:
	explicit TempDir(bool enter = false);
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& path() const { return dir; }
	// The path of a file inside the folder.
	std::string file(const std::string& name) const { return dir + "/" + name; }
	// Writes text to a file inside the folder (creating its parent folders) and returns its path.
	std::string write(const std::string& name, const std::string& text) const;

private:
	std::string dir;
	std::string previous;
};

// The bytes of a file; empty when it cannot be read.
std::string fileText(const std::string& path);

#endif
