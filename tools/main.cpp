/*
 * Runs `RunVesksub` through `RunOnLinux`, whose result becomes the exit status.
 */
#include "tools/vesksub.h"

int main(int argc, char** argv) { return vesk::RunOnLinux(vesk::tools::RunVesksub, argc, argv); }
