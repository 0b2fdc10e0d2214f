#pragma once
// tolvane-tool rapport: the report of every plan of a document as a PDF, PNG pages or the
// recorded drawing calls.

namespace tolvane::tool {

int Rapport(int argc, char** argv);

}  // namespace tolvane::tool
