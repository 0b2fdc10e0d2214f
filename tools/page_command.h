#pragma once
// tolvane-tool pagina DOCUMENT N: result page N of the document's calculated plan as text.

namespace tolvane {

int Pagina(int argc, char** argv);

}  // namespace tolvane
