#pragma once
// tolvane-tool scherm [DOCUMENT] --png MAP [--editie EDITIE]

namespace tolvane {

int Scherm(int argc, char** argv);

}  // namespace tolvane
