#pragma once
/* Drelmo: the Ombrisk calculation as a shared library (libdrelmo.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with DrelmoVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on DRELMO_FOUT the reason is DrelmoLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Drelmo.VumData", methods "GetVersieDLL" and
 * "GetUitvoerVUM") through the call-by-name entry of dispatch.h.
 *
 * Every function has a name of this library's own (Drelmo...). GetVersieDllExported,
 * GetUitvoerVumExported and the call-by-name names (TolvaneMaak, TolvaneRoep, TolvaneVrijObject,
 * TolvaneVrijTekst) are the same functions under names other libraries export too: a program
 * that links Drelmo with Saltek or Fenrow calls the Drelmo... names.
 *
 * An input document is at most 64 MiB (a larger one gives result code 10); its text is UTF-8
 * unless its XML declaration names another encoding. The run's messages are in the output
 * document (PLAN/MESSAGES); a run that wrote no plan, and a failure after the messages were
 * written, puts them in its log (LOGGEN).
 *
 * The run's result code (*aResult, and ResultVal of the output document):
 *    0  every step succeeded (a manure check too, which completes no calculation); a history
 *       year that cannot be used is left out with its reason and keeps 0
 *    5  the norms file could not be read
 *   10  the input document could not be loaded (no well-formed XML)
 *   20  the input or a history document could not be read
 *   21  the input document is of another family (not Ombrisk)
 *   22  no plan was read from the input document
 *   23  only the history documents gave plans, the input document none
 *   25  the input could not be converted, or the input check said no
 *   30  the calculation failed
 *   35  the calculation ended without completing
 *   40  the cycle figures could not be drawn
 *   45  a PDF report could not be written
 *   50  the signals or the screening failed
 *   60  the output document could not be filled (the dump tables among it, or a signal value
 *       too large to write), or a dump table kept the run's row out because its columns
 *       differ (the log names it); the messages, the reasons of earlier codes among them,
 *       are still written
 *   99  an unknown failure (only with DRELMO_FOUT: no output document)
 * A later failing step replaces the code of an earlier one; each code's reason is among the
 * messages or in the log. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DRELMO_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define DRELMO_FOUT 1     /* the call produced no output; DrelmoLaatsteFout() tells why */
#define DRELMO_ONGELDIG 2 /* an out pointer was NULL; nothing ran; DrelmoLaatsteFout() names it */

struct TolvaneWaarde;

/* The version text, "Drelmo 2026.05 - 5 november 2026", into *aResult. */
int32_t DrelmoGetVersieDll(char** aResult);
int32_t GetVersieDllExported(char** aResult);

/* One calculation of an Ombrisk input document, with up to two documents of earlier years
 * (empty when absent), into the output document *aXml_Out (an empty text when there is none).
 * aHandle is not used. aFilePath is the folder the run's files (dump tables) go to; a name from
 * the document never leads outside it. *aResult is the run's code: 0 when every step succeeded,
 * else the code of the step that failed, which the output document's ResultVal also carries.
 * An empty input document runs nothing: DRELMO_GOED, result 0 and an empty output. */
int32_t DrelmoGetUitvoerVum(int32_t aHandle, const char* aFilePath, const char* aXml_Input,
                            const char* aXml_Hist1, const char* aXml_Hist2, char** aXml_Out, int32_t* aResult);
int32_t GetUitvoerVumExported(int32_t aHandle, const char* aFilePath, const char* aXml_Input,
                              const char* aXml_Hist1, const char* aXml_Hist2, char** aXml_Out,
                              int32_t* aResult);

/* The error text of the last call on this thread that did not give DRELMO_GOED ("" before
 * any); valid until the next call on this thread. */
const char* DrelmoLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void DrelmoVrijgeven(char* aTekst);

/* The call-by-name entry of dispatch.h under this library's names. */
void* DrelmoMaak(const char* klasse);
int32_t DrelmoRoep(void* object, const char* methode, const struct TolvaneWaarde* argumenten, int32_t aantal,
                   struct TolvaneWaarde* uit, struct TolvaneWaarde* resultaat, char** fout);
void DrelmoVrijObject(void* object);
void DrelmoVrijTekst(char* tekst);

#ifdef __cplusplus
}
#endif
