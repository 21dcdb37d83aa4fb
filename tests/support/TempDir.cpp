/*
 * Creates a private directory under /tmp for one test and may switch into it. On destruction it
 * returns to the earlier working directory, then deletes the whole tree. write and fileText put
 * and read file bytes unchanged inside it.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

TempDir::TempDir(bool enter)
{
	char pattern[] = "/tmp/brantora-test-XXXXXX";
	// mkdtemp rewrites the six X characters of the writable array in place, so dir is read from
	// pattern afterwards; ADD_FAILURE does not stop the test.
	if (!mkdtemp(pattern))
		ADD_FAILURE() << "mkdtemp failed";
	dir = pattern;
	if (enter) {
		char cwd[4096];
		if (getcwd(cwd, sizeof(cwd)))
			previous = cwd;
		if (chdir(dir.c_str()) != 0)
			ADD_FAILURE() << "chdir to " << dir << " failed";
	}
}

TempDir::~TempDir()
{
	// Leaving the folder comes before remove_all; previous stays empty when enter was false or
	// getcwd failed, and then no chdir is made.
	if (!previous.empty() && chdir(previous.c_str()) != 0)
		std::perror("chdir");
	std::error_code ignored;
	// The error_code overload keeps a failed removal from throwing out of the destructor.
	std::filesystem::remove_all(dir, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& text) const
{
	std::string path = file(name);
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream out(path, std::ios::binary);
	out << text;
	return path;
}

std::string fileText(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
