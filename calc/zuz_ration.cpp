/*
 * Further output steps of VulRekenUitvoer; their bodies are empty and publish nothing.
 */
#include "calc/zuz.h"

namespace tolvane {

void TReken_ZUZ::VulVoederwaardeUitvoer(TPublicatie&) {}
void TReken_ZUZ::VulRuwvoerUitvoer(TPublicatie&) {}
void TReken_ZUZ::VulRantsoenUitvoer(TPublicatie&) {}
void TReken_ZUZ::VulGetallenUitvoer(TPublicatie&) {}

}  // namespace tolvane
