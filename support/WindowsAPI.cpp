#include "support/WindowsAPI.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace WindowsAPI {

std::string GetSpecialFolderPath(int CSIDL) {
  if (CSIDL != CSIDL_LOCAL_APPDATA) return {};
  std::string Folder;
  const char* Xdg = std::getenv("XDG_DATA_HOME");
  if (Xdg != nullptr && Xdg[0] == '/') {
    Folder = Xdg;
  } else {
    std::string Home;
    if (const char* h = std::getenv("HOME"); h != nullptr && h[0] != '\0') {
      Home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
      Home = pw->pw_dir;
    }
    if (Home.empty()) return {};
    while (Home.size() > 1 && Home.back() == '/') Home.pop_back();
    Folder = (Home == "/" ? "" : Home) + "/.local/share";
  }
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder;
}

}  // namespace WindowsAPI
