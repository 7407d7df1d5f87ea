#pragma once
// Runs one of our programs from a test, cut off from the machine it runs on: it gets
// an environment of its own (HOME, the XDG folders and the temporary folder inside a
// folder of the test, the locale the test names, no session bus, so no keyring of the
// developer's is ever reached), its standard output captured and its standard error in
// a file. Nothing of the test's own environment reaches it.
#include <filesystem>
#include <string>
#include <vector>

namespace tovik::testing {

struct ProgramEnvironment {
  std::filesystem::path home;          // created if missing; holds everything the program may write
  std::string locale = "es_ES.UTF-8";  // LANG and LC_ALL
};

// The variables, as NAME=value, a program started by a test gets, and nothing else.
std::vector<std::string> isolatedEnvironment(const ProgramEnvironment& environment);

struct ProgramResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;    // its standard output
};

// Runs `argv` (argv[0] a path) to its end.
ProgramResult runProgram(const std::vector<std::string>& argv, const ProgramEnvironment& environment,
                         const std::filesystem::path& stderrFile);

}  // namespace tovik::testing
