// Fonts that ship with the program, for its web pages. UI thread.
#pragma once

#include <string>

// Installs "html\font\<name>.ttf" of the program folder until Windows next starts. A failure is logged.
void AddProgramFont(const std::string& name);
