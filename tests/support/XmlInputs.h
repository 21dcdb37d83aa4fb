#ifndef BRANTORA_TESTS_XMLINPUTS_H
#define BRANTORA_TESTS_XMLINPUTS_H

#include <cstddef>
#include <string>
#include <vector>

// Inputs for the tests of the XML readers: the files a fuzzer found
// (tests/media/core/xml-findings/) and generated files at the readers' limits.

// The path of one of the files the fuzzer found.
std::string xmlFinding(const std::string& name);
// The names of all of them.
std::vector<std::string> xmlFindings();

// Elements named name nested levels deep, the innermost empty:
// "<n><n/></n>" for two levels.
std::string nestedElements(const std::string& name, int levels);
// A well-formed document with the root element of that name that is bytes
// long, most of it white space.
std::string paddedDocument(const std::string& root, std::size_t bytes);

#endif
