#pragma once
// The main routine of a test program:
//   <program>                                   the window
//   <program> --invoer FILE [--historie1 FILE] [--historie2 FILE]
//                                               one calculation without a window; prints the
//                                               version, the output document, the error code and
//                                               the time (history documents for Quillet only)
//   <program> --scherm PNG [--invoer ...]       the window on the display, with the documents
//                                               chosen and calculated when given, written as PNG,
//                                               then every control as name, place, size and text
// Exit code 0 when the run's code is 0 and its document written (or the picture written), 1
// otherwise, 2 on wrong use.

#include "testprogs/library_call.h"

namespace tolvane::testprog {

int StartTestprogramma(const TProgramma& programma, int argc, char** argv);

}  // namespace tolvane::testprog
