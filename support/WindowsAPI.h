// WindowsAPI: the per-user shell folders the program asks for, on Linux.
#pragma once

#include <string>

namespace WindowsAPI {

constexpr int CSIDL_LOCAL_APPDATA = 28;

// CSIDL_LOCAL_APPDATA: $XDG_DATA_HOME when set and absolute, else the home folder's
// .local/share (home from $HOME, else the password database). No trailing separator.
// Any other number, or no home folder at all: an empty text.
std::string GetSpecialFolderPath(int CSIDL);

}  // namespace WindowsAPI
