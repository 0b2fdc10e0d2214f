#pragma once
/* Saltek: the farm-specific excretion (ZUZ) as a shared library (libsaltek.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with SaltekVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on SALTEK_FOUT the reason is SaltekLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Saltek.ZuzData", methods "GetVersieDll" and
 * "GetUitvoerZuz") through the call-by-name entry of dispatch.h.
 *
 * Every function has a name of this library's own (Saltek...). GetVersieDllExported,
 * GetUitvoerZuzExported and the call-by-name names (TolvaneMaak, TolvaneRoep, TolvaneVrijObject,
 * TolvaneVrijTekst) are the same functions under names other libraries export too: a program
 * that links Saltek with Drelmo or Fenrow calls the Saltek... names.
 *
 * An input document is at most 64 MiB (a larger one gives result code 10); its text is UTF-8
 * unless its XML declaration names another encoding. The run's messages are in the output
 * document (PLAN/MESSAGES); a run that wrote no plan, and a failure after the messages were written, puts
 * them in its log (LOGGEN).
 *
 * The run's result code (*aResult, and ResultVal of the output document):
 *    0  every step succeeded
 *    5  the norms file could not be read
 *   10  the input document could not be loaded (no well-formed XML)
 *   20  the input document could not be read (its plan failed, or no reader takes its version)
 *   21  the input document is of another family (not ZUZ)
 *   22  no plan was read from the input document
 *   25  the input could not be converted, or the input check said no
 *   30  the calculation failed
 *   35  the calculation ended without completing
 *   45  the PDF report could not be written
 *   50  the signals failed
 *   60  the output document could not be filled (the dump tables among it, or a signal value
 *       too large to write), or a dump table kept the run's row out because its columns
 *       differ (the log names it); the messages, the reasons of earlier codes among them,
 *       are still written
 *   99  an unknown failure (only with SALTEK_FOUT: no output document)
 * A later failing step replaces the code of an earlier one; each code's reason is among the
 * messages or in the log. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SALTEK_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define SALTEK_FOUT 1     /* the call produced no output; SaltekLaatsteFout() tells why */
#define SALTEK_ONGELDIG 2 /* an out pointer was NULL; nothing ran; SaltekLaatsteFout() names it */

struct TolvaneWaarde;

/* The version text, "Saltek 2026.05 - 5 november 2026", into *aResult. */
int32_t SaltekGetVersieDll(char** aResult);
int32_t GetVersieDllExported(char** aResult);

/* One calculation of a ZUZ input document (schema 12 or 13) into the output document *aXml_Out
 * (an empty text when there is none). aHandle is not used. aFilePath is the folder of the run's
 * files: the PDF report (<plan name>.pdf) when the document asks for one, and the dump tables;
 * a name from the document never leads outside it. *aResult is the run's code: 0 when every
 * step succeeded, else the code of the step that failed, which the output document's ResultVal
 * also carries (21 a document of another family, 22 no plan read, 25 the input check said no,
 * ...). An empty input document runs nothing: SALTEK_GOED, result 0 and an empty output. */
int32_t SaltekGetUitvoerZuz(int32_t aHandle, const char* aFilePath, const char* aXml_Inp, char** aXml_Out,
                            int32_t* aResult);
int32_t GetUitvoerZuzExported(int32_t aHandle, const char* aFilePath, const char* aXml_Inp, char** aXml_Out,
                              int32_t* aResult);

/* The error text of the last call on this thread that did not give SALTEK_GOED ("" before
 * any); valid until the next call on this thread. */
const char* SaltekLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void SaltekVrijgeven(char* aTekst);

/* The call-by-name entry of dispatch.h under this library's names. */
void* SaltekMaak(const char* klasse);
int32_t SaltekRoep(void* object, const char* methode, const struct TolvaneWaarde* argumenten, int32_t aantal,
                   struct TolvaneWaarde* uit, struct TolvaneWaarde* resultaat, char** fout);
void SaltekVrijObject(void* object);
void SaltekVrijTekst(char* tekst);

#ifdef __cplusplus
}
#endif
