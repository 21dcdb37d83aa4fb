#ifndef BRANTORA_MEDIA_FILEUTILS_H
#define BRANTORA_MEDIA_FILEUTILS_H

#include <cstdio>
#include <fstream>
#include <functional>
#include <list>
#include <string>

// Small file and path utilities over std::string paths. Every function
// reports failure through its result (false, -1 or an empty string) and
// prints nothing. Both '/' and '\' separate path parts for the splitters.

// Permission words for ioNewDir: read (r-x) and write (-w-) for each selected class.
enum {
	IO_READ = 1,
	IO_WRITE = 2,
	IO_OWNER = 4,
	IO_GROUP = 8,
	IO_OTHERS = 16,
};

extern "C" {

bool ioExists(const std::string& path);
bool ioIsReadable(const std::string& path);
bool ioIsWriteable(const std::string& path);
bool ioIsReadWriteable(const std::string& path);
bool ioIsDir(const std::string& path);
bool ioIsFile(const std::string& path);

// Creates an empty file; false when the path exists or cannot be created.
bool ioNew(const std::string& path);
// Creates a folder with the permissions of an IO_* word; false when the path exists.
bool ioNewDir(const std::string& path, int flags);
bool ioDelete(const std::string& path);
bool ioRename(const std::string& from, const std::string& to);
// Copies a file's bytes over `to`. One file under two names is left alone (true).
bool ioCopy(const std::string& from, const std::string& to);
// Copies, then deletes `from`; true only when both succeeded. Two spellings
// of one name (a, ./a) are true at once; two names of one file (a hard or
// symbolic link) are false, and both names stay.
bool ioMove(const std::string& from, const std::string& to);
// Truncates an existing file to length 0.
bool ioClear(const std::string& path);
bool ioAppend(const std::string& text, const std::string& path);
bool ioAppendFile(const std::string& from, const std::string& to);
// Puts the text in front of the file's contents; the original is replaced
// only once the new contents are complete.
bool ioPrepend(const std::string& text, const std::string& path);

std::string ioStripToDir(const std::string& path);
std::string ioStripToFile(const std::string& path);
// The extension without its dot; a dot at the start of a name does not count.
std::string ioStripToExt(const std::string& path);
// The first of path-with-number names (base + n + extension, n from first
// to 9999) that does not exist; empty when all are taken.
std::string ioUniqueName(const std::string& path, int first);

int ioSize(const std::string& path);
int ioTimeAccessed(const std::string& path);
int ioTimeModified(const std::string& path);
int ioTimeStatus(const std::string& path);
// ctime's 24-character form and a newline.
std::string ioTimeString(int time);

bool ioSetReadable(const std::string& path, bool readable);
bool ioSetWriteable(const std::string& path, bool writeable);
bool ioSetReadWriteable(const std::string& path, bool readWriteable);

// The folder of the running program; empty when it cannot be found.
std::string ioGetProgramPath();
bool ioSetCWD(const std::string& path);
std::string ioGetCWD();

// The entry names of a folder, "." and ".." included: the folders (when dirs)
// sorted, then every other entry (when files) sorted. A folder that cannot be
// opened gives an empty list.
std::list<std::string> ioList(const std::string& dir, bool dirs, bool files);
// The pieces of the text between occurrences of the delimiter.
std::list<std::string> ioExplode(const std::string& text, char delimiter);
}

// The points of a save that ioSetSaveHook reports: the temporary file made,
// each full 4 KiB of contents handed to the system, the contents synced to the
// disk, and the temporary file renamed (or linked) to its final name.
enum class IoSaveStep {
	TempCreated,
	DataWritten,
	Synced,
	Renamed,
};
// Calls hook at every IoSaveStep of ioWriteTemp, ioWriteReplacing and
// ioWriteNew, so that a test can stop a save half way; an empty hook (the
// default) does nothing.
void ioSetSaveHook(const std::function<void(IoSaveStep)>& hook);

// Writes a new temporary file beside path, named path + "." and six random
// characters (so it never has path's extension), mode 0644: write puts the
// contents into the open stream and answers whether it managed; the stream is
// then flushed, synced to the disk and closed, each step checked. True with
// the temporary file's name in temp; false, with the file removed, when any
// step fails.
bool ioWriteTemp(const std::string& path, const std::function<bool(FILE*)>& write, std::string& temp);
// Replaces path with what write puts out, all at once: the temporary file of
// ioWriteTemp is renamed over path and the folder synced, so that at every
// moment path holds either its old contents or all of the new ones. On a
// failure before the rename the temporary file goes, path keeps what it held
// and the result is false; false too when only the folder's sync failed, with
// the new contents in place.
bool ioWriteReplacing(const std::string& path, const std::function<bool(FILE*)>& write);
// As ioWriteReplacing, but the new file only takes a name that is free: an
// existing path is left alone and the result is false with errno EEXIST.
bool ioWriteNew(const std::string& path, const std::function<bool(FILE*)>& write);
// Removes what saves killed half way left in the folder: the regular files
// named as ioWriteTemp names the temporary file of a path there that ends in
// extension (the name, extension, "." and six letters or digits). The names
// of the files removed.
std::list<std::string> ioRemoveWriteTemps(const std::string& folder, const std::string& extension);
// Syncs the folder that holds path, so that a rename in it lasts; false when
// the folder cannot be opened or synced.
bool ioSyncFolderOf(const std::string& path);

// Reads a text file piece by piece. The reading operations throw
// std::runtime_error("io::FileReader not ready.") when nothing is left to
// read; the skipping operations just stop.
class ioFileReader {
public:
	explicit ioFileReader(const std::string& path);
	~ioFileReader();
	ioFileReader(const ioFileReader&) = delete;
	ioFileReader& operator=(const ioFileReader&) = delete;

	// The stream is good and not at the end of the file.
	bool ready();
	char get();
	char peek();
	// The rest of the line without its newline and one trailing carriage return.
	std::string getLine();
	// Up to the delimiter (consumed, not kept) or the end of the file.
	std::string getString(char delimiter);
	// Up to the delimiter (left unread) or the end of the file.
	std::string getStringUntil(char delimiter);
	bool getBool();
	int getInt();
	unsigned int getUInt();
	long getLong();
	unsigned long getULong();
	float getFloat();
	double getDouble();

	void skip(unsigned n);
	// So that skip(5) means a count, not a character.
	void skip(int n) { skip((unsigned)(n < 0 ? 0 : n)); }
	void skip(unsigned n, char c);
	void skip(char c);
	void skipLine();
	void skipUntil(unsigned n, char c);
	void skipUntil(char c);

	static void stripCarriageReturn(std::string& text);

	const std::string& name() const { return fileName; }

private:
	void mustBeReady();
	template <class V>
	V extract();

	std::ifstream stream;
	std::string fileName;
};

#endif
