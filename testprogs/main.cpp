// One main routine for the three test programs; the build names the program's description.
#include "testprogs/program_main.h"

int main(int argc, char** argv) { return tolvane::testprog::StartTestprogramma(TESTPROG_PROGRAMMA(), argc, argv); }
