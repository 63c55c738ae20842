/*
 * Prints the usage and returns true when any argument after the program name is --help or -h.
 */
#include "benchhelp.h"

#include <cstdio>
#include <cstring>

bool answeredHelp(int argc, char *argv[], const char *usage)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}
