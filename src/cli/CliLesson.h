#pragma once

#include <cstdio>
#include <string>

namespace vantrel {

// Reads the lesson file and runs every step's searches: the program's own,
// and the step's comparison where it has one. Prints each step's figures,
// or where and why the lesson cannot be read. Gives the exit status.
int RunLesson(const std::string& lessonName, std::FILE* out, std::FILE* err);

} // namespace vantrel
