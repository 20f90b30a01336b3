#pragma once
// Finds the content folder for a program: --content DIR, then TRAINSIM_CONTENT_DIR, then
// the folder beside the executable's install prefix (<prefix>/share/trainsim/content),
// then the source tree the program was built from.
#include <string>

namespace engine {

std::string locateContent(const std::string& explicitDir, const std::string& executablePath);

}  // namespace engine
