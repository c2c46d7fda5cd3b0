/*
 * Passes RunVeskodsp and the command line to RunOnLinux and returns its result.
 */
#include "logger/program/logger.h"

int main(int argc, char** argv) { return vesk::RunOnLinux(vesk::logger::RunVeskodsp, argc, argv); }
