#pragma once

// True, with usage printed, when the command line asks for help (--help or
// -h anywhere): the benchmark then ends without measuring anything.
bool answeredHelp(int argc, char *argv[], const char *usage);
