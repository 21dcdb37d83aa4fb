#ifndef BRANTORA_DATAGEN_OUTPUT_H
#define BRANTORA_DATAGEN_OUTPUT_H

#include "Canvas.h"

#include <set>
#include <string>
#include <vector>

// How a picture is stored.
enum class Store {
	Alpha, // RGBA PNG; fully transparent pixels written as (0, 0, 0, 0)
	Opaque, // RGB PNG, or BMP / JPEG by the file's extension, flattened over black
	KeyedBlack, // RGB PNG on pure black; ink kept at (8, 8, 8) or brighter
};

// The game folder being written: every file goes below its root, and the
// relative paths written are remembered for the summary line.
class Output {
public:
	explicit Output(std::string root) : root(std::move(root)) {}

	// Writes a picture; the format follows the extension (.png, .bmp, .jpg).
	void picture(const std::string& path, const Canvas& c, Store store);
	// Writes raw bytes.
	void bytes(const std::string& path, const std::vector<char>& data);
	// Copies a file from outside the game folder.
	void copy(const std::string& path, const std::string& from);
	// The full path of a relative path inside the game folder.
	std::string full(const std::string& path) const { return root + "/" + path; }
	bool has(const std::string& path) const;
	size_t count() const { return written.size(); }
	// Removes the files that an earlier run listed in the manifest and this
	// run did not write (pictures that the data no longer names), then
	// lists this run's files in the manifest.
	void replaceManifest(const std::string& manifest);

private:
	std::string root;
	std::set<std::string> written;
};

#endif
