#pragma once
/* Fenrow: the navigator calculation of the Marvic edition as a shared library (libfenrow.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with FenrowVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on FENROW_FOUT the reason is FenrowLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Fenrow.QfData", methods "GetVersieDll" and
 * "GetUitvoerQf") through the call-by-name entry of libraries/dispatch.h. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FENROW_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define FENROW_FOUT 1     /* the call produced no output; FenrowLaatsteFout() tells why */
#define FENROW_ONGELDIG 2 /* an out pointer was NULL; nothing ran */

/* The version text, "Fenrow 2026.05 - 5 november 2026", into *aResult. */
int32_t FenrowGetVersieDll(char** aResult);

/* One navigator calculation of a Marvic navigator document (schema 12 or 13: an actual plan and
 * its year prognosis) into the output document *aXml_Out (an empty text when there is none).
 * aHandle is not used. aFilePath is the folder of the run's files: the navigator report as an
 * A4 PDF of 11 pages (<plan name>.pdf) and the dump tables; a name from the document never
 * leads outside it. *aResult is the run's code: 0 when every step succeeded, else the code of
 * the step that failed, which the output document's ResultVal also carries (20 a document
 * without its pair, 21 a document of another family, 22 no plan read, 30 a set that could not
 * be calculated, 45 the report, ...). An empty input document runs nothing: FENROW_GOED,
 * result 0 and an empty output. */
int32_t FenrowGetUitvoerQf(int32_t aHandle, const char* aFilePath, const char* aXml_Inp, char** aXml_Out,
                           int32_t* aResult);

/* The error text of the last call on this thread that did not give FENROW_GOED ("" before
 * any); valid until the next call on this thread. */
const char* FenrowLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void FenrowVrijgeven(char* aTekst);

#ifdef __cplusplus
}
#endif
