#pragma once
/* Drelmo: the Ombrisk calculation as a shared library (libdrelmo.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with DrelmoVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on DRELMO_FOUT the reason is DrelmoLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Drelmo.VumData", methods "GetVersieDLL" and
 * "GetUitvoerVUM") through the call-by-name entry of libraries/dispatch.h. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DRELMO_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define DRELMO_FOUT 1     /* the call produced no output; DrelmoLaatsteFout() tells why */
#define DRELMO_ONGELDIG 2 /* an out pointer was NULL; nothing ran */

/* The version text, "Drelmo 2026.05 - 5 november 2026", into *aResult. */
int32_t GetVersieDllExported(char** aResult);

/* One calculation of an Ombrisk input document, with up to two documents of earlier years
 * (empty when absent), into the output document *aXml_Out (an empty text when there is none).
 * aHandle is not used. aFilePath is the folder the run's files (dump tables) go to; a name from
 * the document never leads outside it. *aResult is the run's code: 0 when every step succeeded,
 * else the code of the step that failed, which the output document's ResultVal also carries.
 * An empty input document runs nothing: DRELMO_GOED, result 0 and an empty output. */
int32_t GetUitvoerVumExported(int32_t aHandle, const char* aFilePath, const char* aXml_Input,
                              const char* aXml_Hist1, const char* aXml_Hist2, char** aXml_Out,
                              int32_t* aResult);

/* The error text of the last call on this thread that did not give DRELMO_GOED ("" before
 * any); valid until the next call on this thread. */
const char* DrelmoLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void DrelmoVrijgeven(char* aTekst);

#ifdef __cplusplus
}
#endif
