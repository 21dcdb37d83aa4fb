#include "media/core/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

bool statOf(const std::string& path, struct stat& st)
{
	return stat(path.c_str(), &st) == 0;
}

// True when both names lead to one file (same device and inode).
bool sameFile(const std::string& a, const std::string& b)
{
	struct stat sa, sb;
	return statOf(a, sa) && statOf(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The folder of a path as the system resolves it (links, "." and ".."
// followed) and the name in it; false when there is no such folder or the
// path names no entry of one.
bool entryOf(const std::string& path, std::string& folder, std::string& name)
{
	size_t slash = path.rfind('/');
	std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
	name = slash == std::string::npos ? path : path.substr(slash + 1);
	if (name.empty() || name == "." || name == "..")
		return false;
	char* real = realpath(dir.c_str(), nullptr);
	if (!real)
		return false;
	folder = real;
	std::free(real);
	return true;
}

// True when both paths name one entry of one folder, however they spell it.
bool sameEntry(const std::string& a, const std::string& b)
{
	std::string folderA, nameA, folderB, nameB;
	return entryOf(a, folderA, nameA) && entryOf(b, folderB, nameB) && folderA == folderB && nameA == nameB;
}

// Copies every byte of `in` into `out`; false on a read or write error.
bool pump(FILE* in, FILE* out)
{
	char block[512];
	for (;;) {
		size_t got = std::fread(block, 1, sizeof(block), in);
		if (got == 0)
			return !std::ferror(in);
		if (std::fwrite(block, 1, got, out) < got)
			return false;
	}
}

// Opens `from` and `to` with the given modes and pumps one into the other;
// a failed close of the written file is a failure too.
bool pumpFiles(const std::string& from, const char* inMode, const std::string& to, const char* outMode)
{
	FILE* in = std::fopen(from.c_str(), inMode);
	if (!in)
		return false;
	FILE* out = std::fopen(to.c_str(), outMode);
	if (!out) {
		std::fclose(in);
		return false;
	}
	bool ok = pump(in, out);
	std::fclose(in);
	if (std::fclose(out) != 0)
		ok = false;
	return ok;
}

// Position of the last separator, or npos.
size_t lastSeparator(const std::string& path)
{
	return path.find_last_of("/\\");
}

// Position of the dot that starts the extension, or npos.
size_t extensionDot(const std::string& path)
{
	size_t dot = path.rfind('.');
	if (dot == std::string::npos)
		return dot;
	size_t sep = lastSeparator(path);
	if (sep == std::string::npos)
		return dot == 0 ? std::string::npos : dot;
	return dot >= sep + 2 ? dot : std::string::npos;
}

int statTime(const std::string& path, time_t (*pick)(const struct stat&))
{
	struct stat st;
	return statOf(path, st) ? (int)pick(st) : -1;
}

// Sets or clears one of the owner's permission bits, keeping the other
// owner bit (read or write) and dropping every other permission.
bool setOwnerBit(const std::string& path, bool on, mode_t bit, mode_t other)
{
	struct stat st;
	if (!statOf(path, st))
		return false;
	bool isOn = (st.st_mode & bit) != 0;
	if (isOn == on)
		return true;
	mode_t mode = (st.st_mode & other) | (on ? bit : 0);
	return chmod(path.c_str(), mode) == 0;
}

} // namespace

extern "C" {

bool ioExists(const std::string& path)
{
	return access(path.c_str(), F_OK) == 0;
}

bool ioIsReadable(const std::string& path)
{
	return access(path.c_str(), R_OK) == 0;
}

bool ioIsWriteable(const std::string& path)
{
	return access(path.c_str(), W_OK) == 0;
}

bool ioIsReadWriteable(const std::string& path)
{
	return access(path.c_str(), R_OK | W_OK) == 0;
}

bool ioIsDir(const std::string& path)
{
	struct stat st;
	return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool ioIsFile(const std::string& path)
{
	struct stat st;
	return statOf(path, st) && S_ISREG(st.st_mode);
}

bool ioNew(const std::string& path)
{
	if (ioExists(path))
		return false;
	FILE* f = std::fopen(path.c_str(), "wb");
	return f && std::fclose(f) == 0;
}

bool ioNewDir(const std::string& path, int flags)
{
	if (ioExists(path))
		return false;
	mode_t perms = 0;
	if (flags & IO_READ)
		perms |= 5;
	if (flags & IO_WRITE)
		perms |= 2;
	mode_t mode = 0;
	if (flags & IO_OWNER)
		mode |= perms << 6;
	if (flags & IO_GROUP)
		mode |= perms << 3;
	if (flags & IO_OTHERS)
		mode |= perms;
	return mkdir(path.c_str(), mode) == 0;
}

bool ioDelete(const std::string& path)
{
	return std::remove(path.c_str()) == 0;
}

bool ioRename(const std::string& from, const std::string& to)
{
	return std::rename(from.c_str(), to.c_str()) == 0;
}

bool ioCopy(const std::string& from, const std::string& to)
{
	if (from == to || sameFile(from, to))
		return true;
	return pumpFiles(from, "rb", to, "wb");
}

bool ioMove(const std::string& from, const std::string& to)
{
	if (from == to || sameEntry(from, to))
		return true;
	// Another name of the same file (a hard or symbolic link): there is
	// nothing to copy, and deleting the source could take the only name of
	// the data, so the move does not happen.
	if (sameFile(from, to))
		return false;
	return ioCopy(from, to) && ioDelete(from);
}

bool ioClear(const std::string& path)
{
	if (!ioExists(path))
		return false;
	FILE* f = std::fopen(path.c_str(), "wb");
	return f && std::fclose(f) == 0;
}

bool ioAppend(const std::string& text, const std::string& path)
{
	FILE* f = std::fopen(path.c_str(), "a");
	if (!f)
		return false;
	bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
	if (std::fclose(f) != 0)
		ok = false;
	return ok;
}

bool ioAppendFile(const std::string& from, const std::string& to)
{
	if (sameFile(from, to))
		return false; // would read what it writes without end
	return pumpFiles(from, "r", to, "a");
}

bool ioPrepend(const std::string& text, const std::string& path)
{
	std::string temp = ioUniqueName(path, 0);
	if (temp.empty() || !ioNew(temp))
		return false;
	if (!ioAppend(text, temp) || !ioAppendFile(path, temp)) {
		ioDelete(temp);
		return false;
	}
	// Renaming over the original replaces it in one step: at no moment is
	// the file missing.
	if (!ioRename(temp, path)) {
		ioDelete(temp);
		return false;
	}
	return true;
}

std::string ioStripToDir(const std::string& path)
{
	size_t sep = lastSeparator(path);
	return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string ioStripToFile(const std::string& path)
{
	size_t sep = lastSeparator(path);
	return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ioStripToExt(const std::string& path)
{
	size_t dot = extensionDot(path);
	return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string ioUniqueName(const std::string& path, int first)
{
	size_t dot = extensionDot(path);
	std::string base = dot == std::string::npos ? path : path.substr(0, dot);
	std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
	for (int i = first; i <= 9999; ++i) {
		std::string candidate = base + std::to_string(i) + ext;
		if (!ioExists(candidate))
			return candidate;
	}
	return std::string();
}

int ioSize(const std::string& path)
{
	struct stat st;
	return statOf(path, st) ? (int)st.st_size : -1;
}

int ioTimeAccessed(const std::string& path)
{
	return statTime(path, [](const struct stat& st) { return st.st_atime; });
}

int ioTimeModified(const std::string& path)
{
	return statTime(path, [](const struct stat& st) { return st.st_mtime; });
}

int ioTimeStatus(const std::string& path)
{
	return statTime(path, [](const struct stat& st) { return st.st_ctime; });
}

std::string ioTimeString(int time)
{
	time_t t = time;
	char buffer[64];
	if (!ctime_r(&t, buffer))
		return std::string();
	return buffer;
}

bool ioSetReadable(const std::string& path, bool readable)
{
	return setOwnerBit(path, readable, S_IRUSR, S_IWUSR);
}

bool ioSetWriteable(const std::string& path, bool writeable)
{
	return setOwnerBit(path, writeable, S_IWUSR, S_IRUSR);
}

bool ioSetReadWriteable(const std::string& path, bool readWriteable)
{
	struct stat st;
	if (!statOf(path, st))
		return false;
	return chmod(path.c_str(), readWriteable ? 0600 : 0) == 0;
}

std::string ioGetProgramPath()
{
	char link[64];
	std::snprintf(link, sizeof(link), "/proc/%d/exe", (int)getpid());
	char target[4096];
	ssize_t n = readlink(link, target, sizeof(target) - 1);
	if (n < 0)
		return std::string();
	target[n] = '\0';
	return ioStripToDir(target);
}

bool ioSetCWD(const std::string& path)
{
	return chdir(path.c_str()) == 0;
}

std::string ioGetCWD()
{
	char buffer[4096];
	if (!getcwd(buffer, sizeof(buffer)))
		return std::string();
	return buffer;
}

std::list<std::string> ioList(const std::string& dir, bool dirs, bool files)
{
	std::vector<std::string> folders, others;
	DIR* d = opendir(dir.c_str());
	if (!d)
		return std::list<std::string>();
	while (struct dirent* entry = readdir(d)) {
		if (entry->d_type == DT_DIR) {
			if (dirs)
				folders.push_back(entry->d_name);
		} else if (files) {
			others.push_back(entry->d_name);
		}
	}
	closedir(d);
	std::sort(folders.begin(), folders.end());
	std::sort(others.begin(), others.end());
	std::list<std::string> result(folders.begin(), folders.end());
	result.insert(result.end(), others.begin(), others.end());
	return result;
}

std::list<std::string> ioExplode(const std::string& text, char delimiter)
{
	std::list<std::string> pieces;
	size_t start = 0;
	for (;;) {
		size_t at = text.find(delimiter, start);
		if (at == std::string::npos) {
			pieces.push_back(text.substr(start));
			return pieces;
		}
		pieces.push_back(text.substr(start, at - start));
		start = at + 1;
	}
}

} // extern "C"

namespace {

std::function<void(IoSaveStep)> saveHook;

void saveStep(IoSaveStep step)
{
	if (saveHook)
		saveHook(step);
}

// The contents of a save reach the system in pieces that end on these
// boundaries, so that DataWritten marks exactly how much is in the file.
const size_t saveBlock = 4096;

// The stream behind a temporary file: its descriptor and the bytes written.
struct TempSink {
	int fd;
	size_t written;
};

ssize_t sinkWrite(void* cookie, const char* data, size_t size)
{
	TempSink* sink = static_cast<TempSink*>(cookie);
	size_t done = 0;
	while (done < size) {
		const size_t piece = std::min(size - done, saveBlock - sink->written % saveBlock);
		const ssize_t n = ::write(sink->fd, data + done, piece);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			return done > 0 ? (ssize_t)done : -1;
		done += (size_t)n;
		sink->written += (size_t)n;
		if (sink->written % saveBlock == 0)
			saveStep(IoSaveStep::DataWritten);
	}
	return (ssize_t)done;
}

int sinkClose(void* cookie)
{
	TempSink* sink = static_cast<TempSink*>(cookie);
	const int result = close(sink->fd);
	delete sink;
	return result;
}

// A write-only stream over fd that owns it; null (fd still open) on failure.
FILE* openSink(int fd)
{
	cookie_io_functions_t functions = {nullptr, sinkWrite, nullptr, sinkClose};
	TempSink* sink = new TempSink{fd, 0};
	FILE* file = fopencookie(sink, "wb", functions);
	if (!file)
		delete sink;
	return file;
}

// Writes through write into the open temporary file, then flushes, syncs and
// closes it; the file is closed afterwards whatever happened.
bool fillAndClose(FILE* file, int fd, const std::function<bool(FILE*)>& write)
{
	bool ok = write(file);
	ok = std::fflush(file) == 0 && ok;
	ok = !std::ferror(file) && ok;
	ok = fsync(fd) == 0 && ok;
	if (ok)
		saveStep(IoSaveStep::Synced);
	return std::fclose(file) == 0 && ok;
}

// Removes the temporary file, keeping the errno of the failure that led here.
void dropTemp(const std::string& temp)
{
	const int error = errno;
	unlink(temp.c_str());
	errno = error;
}

} // namespace

void ioSetSaveHook(const std::function<void(IoSaveStep)>& hook)
{
	saveHook = hook;
}

bool ioWriteTemp(const std::string& path, const std::function<bool(FILE*)>& write, std::string& temp)
{
	std::string pattern = path + ".XXXXXX";
	std::vector<char> name(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
	const int fd = mkstemp(name.data());
	if (fd < 0)
		return false;
	temp = name.data();
	saveStep(IoSaveStep::TempCreated);
	if (fchmod(fd, 0644) != 0) {
		dropTemp(temp);
		close(fd);
		return false;
	}
	FILE* file = openSink(fd);
	if (!file) {
		dropTemp(temp);
		close(fd);
		return false;
	}
	if (!fillAndClose(file, fd, write)) {
		dropTemp(temp);
		return false;
	}
	return true;
}

namespace {

// Whether the name is that of a temporary file of ioWriteTemp for a path
// ending in extension: extension, "." and mkstemp's six characters at its end.
bool isWriteTempName(const std::string& name, const std::string& extension)
{
	const size_t tail = extension.size() + 7;
	if (name.size() <= tail || name.compare(name.size() - tail, extension.size(), extension) != 0 ||
		name[name.size() - 7] != '.')
		return false;
	return std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum((unsigned char)c) != 0; });
}

} // namespace

std::list<std::string> ioRemoveWriteTemps(const std::string& folder, const std::string& extension)
{
	std::list<std::string> removed;
	for (const std::string& name : ioList(folder, false, true)) {
		const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
		struct stat st;
		if (isWriteTempName(name, extension) && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
			unlink(path.c_str()) == 0)
			removed.push_back(name);
	}
	return removed;
}

bool ioSyncFolderOf(const std::string& path)
{
	const std::string folder = ioStripToDir(path);
	const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
	if (fd < 0)
		return false;
	const bool ok = fsync(fd) == 0;
	return close(fd) == 0 && ok;
}

bool ioWriteReplacing(const std::string& path, const std::function<bool(FILE*)>& write)
{
	std::string temp;
	if (!ioWriteTemp(path, write, temp))
		return false;
	if (std::rename(temp.c_str(), path.c_str()) != 0) {
		dropTemp(temp);
		return false;
	}
	saveStep(IoSaveStep::Renamed);
	return ioSyncFolderOf(path);
}

bool ioWriteNew(const std::string& path, const std::function<bool(FILE*)>& write)
{
	std::string temp;
	if (!ioWriteTemp(path, write, temp))
		return false;
	// link() refuses to replace an existing name: no other file is ever lost.
	const bool linked = link(temp.c_str(), path.c_str()) == 0;
	if (linked)
		saveStep(IoSaveStep::Renamed);
	dropTemp(temp);
	return linked && ioSyncFolderOf(path);
}

ioFileReader::ioFileReader(const std::string& path) : stream(path.c_str()), fileName(path) {}

ioFileReader::~ioFileReader()
{
	if (stream.is_open())
		stream.close();
}

bool ioFileReader::ready()
{
	return stream.good() && stream.peek() != std::ifstream::traits_type::eof();
}

void ioFileReader::mustBeReady()
{
	if (!ready())
		throw std::runtime_error("io::FileReader not ready.");
}

char ioFileReader::get()
{
	mustBeReady();
	return (char)stream.get();
}

char ioFileReader::peek()
{
	mustBeReady();
	return (char)stream.peek();
}

std::string ioFileReader::getLine()
{
	mustBeReady();
	std::string line;
	std::getline(stream, line);
	stripCarriageReturn(line);
	return line;
}

std::string ioFileReader::getString(char delimiter)
{
	mustBeReady();
	std::string s;
	std::getline(stream, s, delimiter);
	return s;
}

std::string ioFileReader::getStringUntil(char delimiter)
{
	mustBeReady();
	std::string s;
	while (ready() && stream.peek() != (unsigned char)delimiter)
		s += (char)stream.get();
	return s;
}

template <class V>
V ioFileReader::extract()
{
	mustBeReady();
	V value = V();
	stream >> value;
	return value;
}

bool ioFileReader::getBool()
{
	return extract<bool>();
}

int ioFileReader::getInt()
{
	return extract<int>();
}

unsigned int ioFileReader::getUInt()
{
	return extract<unsigned int>();
}

long ioFileReader::getLong()
{
	return extract<long>();
}

unsigned long ioFileReader::getULong()
{
	return extract<unsigned long>();
}

float ioFileReader::getFloat()
{
	return extract<float>();
}

double ioFileReader::getDouble()
{
	return extract<double>();
}

void ioFileReader::skip(unsigned n)
{
	for (unsigned i = 0; i < n && ready(); ++i)
		stream.get();
}

void ioFileReader::skip(unsigned n, char c)
{
	for (unsigned i = 0; i < n && ready(); ++i) {
		if ((char)stream.get() == c)
			return;
	}
}

void ioFileReader::skip(char c)
{
	while (ready()) {
		if ((char)stream.get() == c)
			return;
	}
}

void ioFileReader::skipLine()
{
	skip('\n');
}

void ioFileReader::skipUntil(unsigned n, char c)
{
	for (unsigned i = 0; i < n && ready() && (char)stream.peek() != c; ++i)
		stream.get();
}

void ioFileReader::skipUntil(char c)
{
	while (ready() && (char)stream.peek() != c)
		stream.get();
}

void ioFileReader::stripCarriageReturn(std::string& text)
{
	if (!text.empty() && text.back() == '\r')
		text.pop_back();
}
