/*
 * Hands RunVeskutil and the command line to RunOnLinux, whose result becomes the exit status.
 */
#include "contest/veskutil.h"

int main(int argc, char** argv) { return vesk::RunOnLinux(vesk::contest::RunVeskutil, argc, argv); }
