// Replays files through a fuzz target without libFuzzer: every argument is a
// file or a folder whose files are fed in name order. Fails when there is
// nothing to feed; a fault stops it as it would stop the fuzzer. Built with
// AddressSanitizer, it also fails for memory that an input left unreachable.
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fs = std::filesystem;

namespace {

// Whether LeakSanitizer finds memory unreachable now (it prints the report).
bool leaked()
{
#if defined(__SANITIZE_ADDRESS__)
	return __lsan_do_recoverable_leak_check() != 0;
#else
	return false;
#endif
}

std::vector<fs::path> inputsOf(int argc, char** argv)
{
	std::vector<fs::path> inputs;
	for (int i = 1; i < argc; ++i) {
		const fs::path given = fs::absolute(argv[i]);
		if (!fs::is_directory(given)) {
			inputs.push_back(given);
			continue;
		}
		std::vector<fs::path> files;
		for (const fs::directory_entry& entry : fs::directory_iterator(given)) {
			if (entry.is_regular_file())
				files.push_back(entry.path());
		}
		std::sort(files.begin(), files.end());
		inputs.insert(inputs.end(), files.begin(), files.end());
	}
	return inputs;
}

} // namespace

int main(int argc, char** argv)
{
	// Before the set-up, which changes the current folder.
	const std::vector<fs::path> inputs = inputsOf(argc, argv);
	if (inputs.empty()) {
		std::fprintf(stderr, "usage: %s file-or-folder...\n", argv[0]);
		return 1;
	}
	LLVMFuzzerInitialize(&argc, &argv);
	for (const fs::path& input : inputs) {
		std::string bytes;
		if (!readWholeFile(input, bytes)) {
			std::fprintf(stderr, "cannot read %s\n", input.c_str());
			return 1;
		}
		std::fprintf(stderr, "replaying %s\n", input.c_str());
		LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
		if (leaked()) {
			std::fprintf(stderr, "%s leaked memory\n", input.c_str());
			return 1;
		}
	}
	std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
	return 0;
}
