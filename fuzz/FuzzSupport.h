#ifndef BRANTORA_FUZZ_FUZZSUPPORT_H
#define BRANTORA_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

// What one fuzz target reads and how: each target file defines fuzzTarget.
// The shared frame (FuzzSupport.cpp) starts the game once in a scratch copy
// of the game folder (its pictures, sounds, maps and data linked, data/ and
// profiles/ its own), then writes every input to the target's scratch file
// and hands its path to the target's reader.
struct FuzzTarget {
	// Where the input goes, from the scratch folder, which is the current one.
	const char* scratchFile;
	// Reads the scratch file through the game's own entry point and frees
	// everything it built.
	void (*read)(const std::string& path);
	// Runs once after start-up; may be null.
	void (*setUp)();
};

extern const FuzzTarget fuzzTarget;

// Every byte of the file into bytes; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

// Stops the run as a finding (libFuzzer keeps the input) after printing why.
[[noreturn]] void fuzzFault(const std::string& what);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

#endif
