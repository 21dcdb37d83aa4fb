/*
 * Exercises the file helpers against real files in a temporary folder: listing, kind and size
 * queries, creating, copying, moving and deleting, permission bits, path splitting, a character
 * reader, and writers that go through a temporary file. Tests that pass TempDir a true flag then
 * use bare relative names, so their checks act inside the temporary folder. The umask and
 * permission changes are put back before each test ends, so the temporary folder can be removed
 * and later tests see the usual modes.
 */
#include "media/core/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

typedef std::list<std::string> Names;

// Copies the whole stream buffer into a string; a file that fails to open gives an empty string,
// because nothing is copied.
std::string contents(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

// Keeps only the 07777 permission, setuid, setgid and sticky bits, so results compare with plain
// octal modes; a failed stat gives (mode_t)-1, which matches no expected mode.
mode_t modeOf(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : (mode_t)-1;
}

} // namespace

TEST(FileUtils, ListSortsFoldersFirstAndSurvivesAMissingFolder)
{
	TempDir dir;
	dir.write("b.txt", "b");
	dir.write("a.txt", "a");
	mkdir(dir.file("sub").c_str(), 0755);
	// With both flags the dot entries and folders come before files, and each group is in name
	// order, so a.txt precedes b.txt though b.txt was written first.
	EXPECT_EQ(ioList(dir.path(), true, true), Names({".", "..", "sub", "a.txt", "b.txt"}));
	EXPECT_EQ(ioList(dir.path(), false, true), Names({"a.txt", "b.txt"}));
	EXPECT_EQ(ioList(dir.path(), true, false), Names({".", "..", "sub"}));
	// A folder that does not exist, or a path naming a plain file, gives an empty list instead of
	// an error.
	EXPECT_TRUE(ioList(dir.file("profiles/"), true, true).empty());
	EXPECT_TRUE(ioList(dir.file("a.txt"), true, true).empty());
}

TEST(FileUtils, KindAndExistence)
{
	TempDir dir;
	std::string file = dir.write("f", "x");
	struct Case {
		std::string path;
		bool exists, isDir, isFile;
	};
	const Case cases[] = {
		{file, true, false, true},
		{dir.path(), true, true, false},
		{dir.file("missing"), false, false, false},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(ioExists(c.path), c.exists) << c.path;
		EXPECT_EQ(ioIsDir(c.path), c.isDir) << c.path;
		EXPECT_EQ(ioIsFile(c.path), c.isFile) << c.path;
	}
	// Size and time report -1 for a missing path instead of failing; a written file has a positive
	// modification time.
	EXPECT_EQ(ioSize(file), 1);
	EXPECT_EQ(ioSize(dir.file("missing")), -1);
	EXPECT_EQ(ioTimeModified(dir.file("missing")), -1);
	EXPECT_GT(ioTimeModified(file), 0);
}

TEST(FileUtils, CreateClearDeleteRename)
{
	TempDir dir;
	std::string keep = dir.write("keep", "data");
	// ioNew must refuse an existing file without truncating it, as the next check shows.
	EXPECT_FALSE(ioNew(keep));
	EXPECT_EQ(contents(keep), "data");
	EXPECT_TRUE(ioNew(dir.file("fresh")));
	EXPECT_EQ(ioSize(dir.file("fresh")), 0);

	// Clearing a missing file fails and must not create it.
	EXPECT_FALSE(ioClear(dir.file("nothing")));
	EXPECT_FALSE(ioExists(dir.file("nothing")));
	EXPECT_TRUE(ioClear(keep));
	EXPECT_EQ(ioSize(keep), 0);

	EXPECT_TRUE(ioRename(keep, dir.file("moved")));
	EXPECT_TRUE(ioDelete(dir.file("moved")));
	// A second delete of the same name fails, since the file is already gone.
	EXPECT_FALSE(ioDelete(dir.file("moved")));

	struct DirCase {
		int flags;
		mode_t mode;
	};
	// Each flag set maps to a mode: read, write and owner give 0700; read with owner, group and
	// others gives 0555, so read brings the search bit with it on folders; read and write with no
	// one named give no bits.
	const DirCase dirs[] = {
		{IO_READ | IO_WRITE | IO_OWNER, 0700},
		{IO_READ | IO_OWNER | IO_GROUP | IO_OTHERS, 0555},
		{IO_READ | IO_WRITE, 0},
	};
	// The umask is cleared so that stat reports exactly the mode the helper asked for; it is
	// restored after the loop.
	mode_t oldMask = umask(0);
	int n = 0;
	for (const DirCase& c : dirs) {
		std::string path = dir.file("d" + std::to_string(n++));
		EXPECT_TRUE(ioNewDir(path, c.flags));
		EXPECT_EQ(modeOf(path), c.mode) << c.flags;
		EXPECT_FALSE(ioNewDir(path, c.flags));
		// Owner access is restored so the temporary folder, including the 0555 and 0 folders, can
		// be removed.
		chmod(path.c_str(), 0700);
	}
	umask(oldMask);
}

TEST(FileUtils, CopyAndMoveNeverDestroyData)
{
	TempDir dir(true);
	// A repeating alphabet, so a copy that truncates, reorders or cuts bytes short shows as a
	// mismatch.
	std::string big(5000, 'q');
	for (size_t i = 0; i < big.size(); ++i)
		big[i] = (char)('a' + i % 26);
	dir.write("a", big);
	// hard is a second name for the same inode, soft a symlink to it, and here a symlink to the
	// folder itself, so here/a is a spelled another way.
	ASSERT_EQ(link("a", "hard"), 0);
	ASSERT_EQ(symlink("a", "soft"), 0);
	ASSERT_EQ(symlink(".", "here"), 0);

	// One file under two spellings or two names: nothing is truncated or
	// deleted. A move between two spellings of one name has nothing to do; a
	// move to another name of the file fails and leaves the source.
	struct Same {
		const char* from;
		const char* to;
		bool moved;
	};
	const Same same[] = {{"a", "a", true}, {"a", "./a", true}, {"./a", "a", true}, {"here/a", "a", true},
		{"a", "hard", false}, {"hard", "a", false}, {"a", "soft", false}, {"soft", "a", false}};
	for (const Same& s : same) {
		EXPECT_TRUE(ioCopy(s.from, s.to)) << s.from << " -> " << s.to;
		EXPECT_EQ(ioMove(s.from, s.to), s.moved) << s.from << " -> " << s.to;
		EXPECT_TRUE(ioExists(s.from)) << s.from << " -> " << s.to;
		// Checking hard as well catches a truncation of the shared inode made through either name.
		EXPECT_EQ(contents("a"), big) << s.from << " -> " << s.to;
		EXPECT_EQ(contents("hard"), big) << s.from << " -> " << s.to;
	}

	// A real copy is byte for byte; an empty file gives an empty copy.
	EXPECT_TRUE(ioCopy("a", "b"));
	EXPECT_EQ(contents("b"), big);
	dir.write("empty", "");
	EXPECT_TRUE(ioCopy("empty", "empty2"));
	EXPECT_TRUE(ioExists("empty2"));
	EXPECT_EQ(ioSize("empty2"), 0);

	// Reading fails (a folder): a failure, and the source of a move stays.
	mkdir("folder", 0755);
	EXPECT_FALSE(ioCopy("folder", "c"));
	EXPECT_FALSE(ioMove("missing", "c"));
	// A move into a missing folder fails, and b keeps every byte, as the next check shows.
	EXPECT_FALSE(ioMove("b", "nodir/c"));
	EXPECT_EQ(contents("b"), big);

	// A real move leaves only the destination, with the full contents.
	EXPECT_TRUE(ioMove("b", "c"));
	EXPECT_FALSE(ioExists("b"));
	EXPECT_EQ(contents("c"), big);
}

TEST(FileUtils, AppendAndPrepend)
{
	TempDir dir(true);
	dir.write("log", "middle");
	EXPECT_TRUE(ioAppend("-end", "log"));
	// Prepending rewrites the file with the text in front; the listing below checks that no helper
	// file is left.
	EXPECT_TRUE(ioPrepend("start-", "log"));
	EXPECT_EQ(contents("log"), "start-middle-end");
	EXPECT_EQ(ioList(".", false, true), Names({"log"})); // no temporary left behind
	dir.write("more", "+more");
	EXPECT_TRUE(ioAppendFile("more", "log"));
	EXPECT_EQ(contents("log"), "start-middle-end+more");
	EXPECT_FALSE(ioAppendFile("log", "./log")); // would never end
	// Prepending to a missing file fails without creating it, and appending into a missing folder
	// fails too.
	EXPECT_FALSE(ioPrepend("x", "missing"));
	EXPECT_FALSE(ioExists("missing"));
	EXPECT_FALSE(ioAppend("x", "nodir/file"));
}

TEST(FileUtils, PathSplitting)
{
	struct Case {
		const char* path;
		const char* dir;
		const char* file;
		const char* ext;
	};
	// The folder is everything before the last slash or backslash; the extension follows the last
	// dot of the file name, is empty when that dot is the first or last character, and a dot in
	// the folder part is ignored.
	const Case cases[] = {
		{"dir/sub/name.ext", "dir/sub", "name.ext", "ext"},
		{"name.ext", "", "name.ext", "ext"},
		{"dir.d/name", "dir.d", "name", ""},
		{"dir/.hidden", "dir", ".hidden", ""},
		{".hidden", "", ".hidden", ""},
		{"name", "", "name", ""},
		{"a\\b\\c.tar.gz", "a\\b", "c.tar.gz", "gz"},
		{"dir/x.", "dir", "x.", ""},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(ioStripToDir(c.path), c.dir) << c.path;
		EXPECT_EQ(ioStripToFile(c.path), c.file) << c.path;
		EXPECT_EQ(ioStripToExt(c.path), c.ext) << c.path;
	}

	struct Explode {
		const char* text;
		Names pieces;
	};
	// Empty pieces are kept, so in each case n delimiters give n + 1 pieces, and an empty text
	// gives one empty piece.
	const Explode explode[] = {
		{"a,,b", {"a", "", "b"}},
		{"abc", {"abc"}},
		{"", {""}},
		{",", {"", ""}},
	};
	for (const Explode& e : explode)
		EXPECT_EQ(ioExplode(e.text, ','), e.pieces) << e.text;
}

TEST(FileUtils, UniqueNames)
{
	TempDir dir(true);
	dir.write("a.txt", "");
	dir.write("a0.txt", "");
	// The number goes before the extension and counts up from the start value: a0.txt exists, so
	// the first free name is a1.txt.
	EXPECT_EQ(ioUniqueName("a.txt", 0), "a1.txt");
	// For a name that is all extension, such as .rc, the number goes at the end; the start value 3
	// is used as given when that name is free.
	EXPECT_EQ(ioUniqueName("sub.d/.rc", 3), "sub.d/.rc3");
	dir.write("z9999", "");
	// With z9999 taken, a search starting at 9999 finds nothing and gives an empty string.
	EXPECT_EQ(ioUniqueName("z", 9999), "");
}

TEST(FileUtils, PermissionBits)
{
	TempDir dir;
	std::string f = dir.write("f", "x");
	struct Case {
		mode_t before;
		bool (*set)(const std::string&, bool);
		bool on;
		mode_t after;
	};
	// The expected modes are more than one owner bit flipped: 0664 made unwriteable becomes 0400,
	// and 0755 made read-writeable becomes 0600, so a setter can drop group, other and execute
	// bits too.
	const Case cases[] = {
		{0664, ioSetWriteable, false, 0400},
		{0400, ioSetWriteable, true, 0600},
		{0644, ioSetReadable, true, 0644},
		{0600, ioSetReadable, false, 0200},
		{0755, ioSetReadWriteable, true, 0600},
		{0600, ioSetReadWriteable, false, 0},
	};
	for (const Case& c : cases) {
		chmod(f.c_str(), c.before);
		EXPECT_TRUE(c.set(f, c.on));
		EXPECT_EQ(modeOf(f), c.after) << std::oct << c.before;
	}
	// Owner read and write are put back so the temporary folder can delete the file.
	chmod(f.c_str(), 0600);
}

TEST(FileUtils, WorkingAndProgramFolders)
{
	TempDir dir;
	std::string before = ioGetCWD();
	EXPECT_TRUE(ioSetCWD(dir.path()));
	char real[4096];
	ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
	// The working folder is compared with the realpath of the temporary one, since getcwd reports
	// the path with symlinks resolved.
	EXPECT_EQ(ioGetCWD(), real);
	EXPECT_TRUE(ioSetCWD(before));
	EXPECT_FALSE(ioSetCWD(dir.file("missing")));
	std::string program = ioGetProgramPath();
	EXPECT_TRUE(ioIsDir(program)) << program;
	// The time string is the length of ctime output: 24 characters and a newline.
	EXPECT_EQ(ioTimeString(0).size(), 25u);
	EXPECT_EQ(ioTimeString(0).back(), '\n');
}

TEST(FileUtils, FileReader)
{
	TempDir dir;
	// The text mixes a CRLF line end, a comma field, numbers of several kinds and a last line with
	// no newline.
	std::string path = dir.write("r.txt", "line one\r\nx,y\n12 -3 2.5 1 rest\nabcdefg");
	ioFileReader r(path);
	ASSERT_TRUE(r.ready());
	EXPECT_EQ(r.peek(), 'l');
	// getLine drops the carriage return as well as the newline.
	EXPECT_EQ(r.getLine(), "line one");
	// getStringUntil stops before the comma and leaves it to be read next.
	EXPECT_EQ(r.getStringUntil(','), "x");
	EXPECT_EQ(r.get(), ',');
	// getString with no further comma in the file returns everything left, newlines included.
	EXPECT_EQ(r.getString(','), "y\n12 -3 2.5 1 rest\nabcdefg");
	EXPECT_FALSE(r.ready());
	// Reading past the end throws instead of returning a marker value.
	EXPECT_THROW(r.get(), std::runtime_error);

	ioFileReader n(path);
	n.skipLine();
	// After the first line, skip(2) passes x and the comma, landing on y.
	n.skip(2);
	EXPECT_EQ(n.get(), 'y');
	n.skipLine();
	// Each number reader passes the spaces before its value; getBool reads 1 as true.
	EXPECT_EQ(n.getInt(), 12);
	EXPECT_EQ(n.getLong(), -3);
	EXPECT_FLOAT_EQ(n.getFloat(), 2.5f);
	EXPECT_TRUE(n.getBool());
	// skip with a character stops just after that character, so it passes the r of rest and lands
	// on e.
	n.skip(100, 'r');
	EXPECT_EQ(n.get(), 'e');
	// skipUntil stops before its character, so the newline is read next.
	n.skipUntil('\n');
	EXPECT_EQ(n.get(), '\n');
	// With no z within two characters, a and b are passed and c comes next.
	n.skipUntil(2, 'z');
	EXPECT_EQ(n.get(), 'c');
	// Skipping to an absent z runs to the end of the file and leaves the reader not ready.
	n.skip(100, 'z');
	EXPECT_FALSE(n.ready());

	// The rest of a file without the delimiter, and nothing more.
	ioFileReader e(path);
	e.skip(1000);
	EXPECT_FALSE(e.ready());
	ioFileReader t(dir.write("t.txt", "tail"));
	EXPECT_EQ(t.getStringUntil(','), "tail");
	EXPECT_FALSE(t.ready());

	// A reader on a missing file is never ready; the skips do nothing and only get throws, with
	// this exact message.
	ioFileReader missing(dir.file("missing"));
	EXPECT_FALSE(missing.ready());
	missing.skip(5);
	missing.skipLine();
	try {
		missing.get();
		ADD_FAILURE() << "no exception";
	} catch (const std::runtime_error& err) {
		EXPECT_STREQ(err.what(), "io::FileReader not ready.");
	}
}

TEST(FileUtils, ReplacingWritesAllOrNothing)
{
	TempDir dir;
	const std::string path = dir.file("save.brt");
	auto writing = [](const std::string& text) {
		return [text](FILE* f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); };
	};
	ASSERT_TRUE(ioWriteReplacing(path, writing("first")));
	EXPECT_EQ(contents(path), "first");
	EXPECT_EQ(modeOf(path), 0644u);
	// A longer second write replaces the whole file.
	ASSERT_TRUE(ioWriteReplacing(path, writing("second, longer")));
	EXPECT_EQ(contents(path), "second, longer");

	// A writer that fails part way leaves the old file and no temporary one.
	EXPECT_FALSE(ioWriteReplacing(path, [](FILE* f) {
		std::fputs("half", f);
		return false;
	}));
	EXPECT_EQ(contents(path), "second, longer");
	EXPECT_EQ(ioList(dir.path(), false, true), (Names{"save.brt"}));

	// No folder to write in.
	EXPECT_FALSE(ioWriteReplacing(dir.file("none/save.brt"), writing("x")));

	// The temporary name keeps the target's name in front, so it never ends
	// in the target's extension.
	std::string temp;
	// ioWriteTemp writes a fresh file beside the target and returns its name: the target's name, a
	// dot and six characters, seven longer in all.
	ASSERT_TRUE(ioWriteTemp(path, writing("t"), temp));
	EXPECT_EQ(temp.compare(0, path.size() + 1, path + "."), 0) << temp;
	EXPECT_EQ(temp.size(), path.size() + 7);
	EXPECT_NE(ioStripToExt(temp), "brt");
	EXPECT_EQ(contents(temp), "t");
	EXPECT_TRUE(ioDelete(temp));
}

TEST(FileUtils, WriteNewNeverReplaces)
{
	TempDir dir;
	const std::string path = dir.file("shot0.png");
	auto writing = [](const char* text) { return [text](FILE* f) { return std::fputs(text, f) >= 0; }; };
	ASSERT_TRUE(ioWriteNew(path, writing("one")));
	// errno is cleared first so the EEXIST checked below can only come from the refused second
	// write.
	errno = 0;
	EXPECT_FALSE(ioWriteNew(path, writing("two")));
	EXPECT_EQ(errno, EEXIST);
	EXPECT_EQ(contents(path), "one");
	EXPECT_EQ(ioList(dir.path(), false, true), (Names{"shot0.png"}));
}

TEST(FileUtils, RemovingWriteTempsTakesOnlyTheWritersOwnNames)
{
	TempDir dir;
	auto writing = [](FILE* f) { return std::fputs("x", f) >= 0; };
	// A temporary file of the writer itself, as a save killed half way leaves it.
	std::string temp;
	ASSERT_TRUE(ioWriteTemp(dir.file("Ann.brt"), writing, temp));
	// Only a name made of a stem, the given extension, a dot and exactly six letters or digits
	// counts as a writer's temporary: five or seven characters, a hyphen, no dot before the
	// suffix, another extension or an empty stem all stay.
	const struct {
		const char* name;
		bool removed;
	} cases[] = {
		{"Bob.brt.Zz09aB", true},
		{"Ann.brt", false},
		{"Ann.brt.txt", false},
		{"Ann.brt.Zz09a", false},
		{"Ann.brt.Zz09aBc", false},
		{"Ann.brt.Zz-9aB", false},
		{"Ann.brtXZz09aB", false},
		{"Ann.dat.Zz09aB", false},
		{".brt.Zz09aB", false},
		{"notes.txt", false},
	};
	for (const auto& c : cases)
		dir.write(c.name, "keep");
	// Only regular files go, and only in the folder given.
	ASSERT_EQ(mkdir(dir.file("Dir.brt.Zz09aB").c_str(), 0755), 0);
	dir.write("sub/Sub.brt.Zz09aB", "keep");

	// The expected list is in name order: the real temporary, then the planted one.
	const Names removed = ioRemoveWriteTemps(dir.path(), ".brt");
	EXPECT_EQ(removed, (Names{ioStripToFile(temp), "Bob.brt.Zz09aB"}));
	for (const auto& c : cases)
		EXPECT_EQ(ioExists(dir.file(c.name)), !c.removed) << c.name;
	EXPECT_FALSE(ioExists(temp));
	// A folder with a matching name and a match inside a subfolder are both left alone.
	EXPECT_TRUE(ioIsDir(dir.file("Dir.brt.Zz09aB")));
	EXPECT_TRUE(ioExists(dir.file("sub/Sub.brt.Zz09aB")));
}
