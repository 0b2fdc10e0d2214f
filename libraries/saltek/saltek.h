#pragma once
/* Saltek: the farm-specific excretion (ZUZ) as a shared library (libsaltek.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with SaltekVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on SALTEK_FOUT the reason is SaltekLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Saltek.ZuzData", methods "GetVersieDll" and
 * "GetUitvoerZuz") through the call-by-name entry of libraries/dispatch.h. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SALTEK_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define SALTEK_FOUT 1     /* the call produced no output; SaltekLaatsteFout() tells why */
#define SALTEK_ONGELDIG 2 /* an out pointer was NULL; nothing ran */

/* The version text, "Saltek 2026.05 - 5 november 2026", into *aResult. */
int32_t GetVersieDllExported(char** aResult);

/* One calculation of a ZUZ input document (schema 12 or 13) into the output document *aXml_Out
 * (an empty text when there is none). aHandle is not used. aFilePath is the folder of the run's
 * files: the PDF report (<plan name>.pdf) when the document asks for one, and the dump tables;
 * a name from the document never leads outside it. *aResult is the run's code: 0 when every
 * step succeeded, else the code of the step that failed, which the output document's ResultVal
 * also carries (21 a document of another family, 22 no plan read, 25 the input check said no,
 * ...). An empty input document runs nothing: SALTEK_GOED, result 0 and an empty output. */
int32_t GetUitvoerZuzExported(int32_t aHandle, const char* aFilePath, const char* aXml_Inp, char** aXml_Out,
                              int32_t* aResult);

/* The error text of the last call on this thread that did not give SALTEK_GOED ("" before
 * any); valid until the next call on this thread. */
const char* SaltekLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void SaltekVrijgeven(char* aTekst);

#ifdef __cplusplus
}
#endif
