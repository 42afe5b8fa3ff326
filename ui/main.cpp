#include "support/Version.h"
#include "ui/cli/Front.h"

AUROSCOPE_STAMP_FILE_VERSION(AUROSCOPE_VERSION_MAJOR, AUROSCOPE_VERSION_MINOR,
                             AUROSCOPE_VERSION_PATCH, AUROSCOPE_VERSION_TWEAK);

int main(int argc, char** argv) { return AppMain::RunFront(argc, argv); }
