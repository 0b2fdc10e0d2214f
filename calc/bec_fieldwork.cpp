/*
 * The three norm getters return 0 for every flag and character passed.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::NormVerbruikDies_Cat(bool, char) const { return 0; }
float TReken_BEC::NormVerbruikElek(bool) const { return 0; }
float TReken_BEC::NormEmissieMech(bool) const { return 0; }

}  // namespace tolvane
