/*
 * Starts the help viewer through `RunOnLinux`, whose result becomes the exit status.
 */
#include "help/veskhelp.h"

int main(int argc, char** argv) { return vesk::RunOnLinux(vesk::help::RunHelpViewer, argc, argv); }
