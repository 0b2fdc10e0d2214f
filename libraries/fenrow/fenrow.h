#pragma once
/* Fenrow: the navigator calculation of the Marvic edition as a shared library (libfenrow.so).
 *
 * Texts are UTF-8. Texts in are the caller's (const char*, NULL counts as empty); a text out is
 * the library's and is given back with FenrowVrijgeven. Nothing is thrown across these
 * functions: each returns a status, and on FENROW_FOUT the reason is FenrowLaatsteFout() of the
 * calling thread. Calls from several threads are safe; they run one at a time.
 *
 * The same class is reachable by name ("Fenrow.QfData", methods "GetVersieDll" and
 * "GetUitvoerQf") through the call-by-name entry of dispatch.h.
 *
 * Every function has a name of this library's own (Fenrow...). The call-by-name names
 * (TolvaneMaak, TolvaneRoep, TolvaneVrijObject, TolvaneVrijTekst) are the same functions under
 * names the other libraries export too: a program that links Fenrow with Drelmo or Saltek calls
 * the Fenrow... names.
 *
 * An input document is at most 64 MiB (a larger one gives result code 10); its text is UTF-8
 * unless its XML declaration names another encoding. The run's messages are in the output
 * document (MESSAGES); a run that wrote no plan, and a failure after the messages were written, puts
 * them in its log (LOGGEN).
 *
 * The run's result code (*aResult, and ResultVal of the output document):
 *    0  every step succeeded
 *    5  the norms file could not be read
 *   10  the input document could not be loaded (no well-formed XML)
 *   20  the input document could not be read, or a plan lacks its partner
 *   21  the input document is of another family (not Marvic)
 *   22  no plan was read from the input document
 *   25  one set failed its conversion or input check
 *   30  neither set could be calculated, or one set's calculation failed
 *   35  one set's calculation ended incomplete (a manure check keeps 0)
 *   40  the result forms could not be drawn
 *   45  the PDF report could not be written
 *   50  the signals failed
 *   60  the output document could not be filled (the dump tables among it, or a signal value
 *       too large to write); the messages, the reasons of earlier codes among them, are
 *       still written
 *   99  an unknown failure (only with FENROW_FOUT: no output document)
 * With 25, 30 or 35 for one set the messages say which set and why, and the document holds no
 * navigator results; earlier versions gave 0 there, which a caller took for success.
 * A later failing step replaces the code of an earlier one; each code's reason is among the
 * messages or in the log. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct TolvaneWaarde;

#define FENROW_GOED 0     /* the call ran; see the result code for the run's own outcome */
#define FENROW_FOUT 1     /* the call produced no output; FenrowLaatsteFout() tells why */
#define FENROW_ONGELDIG 2 /* an out pointer was NULL; nothing ran; FenrowLaatsteFout() names it */

/* The version text, "Fenrow 2026.05 - 5 november 2026", into *aResult. */
int32_t FenrowGetVersieDll(char** aResult);

/* One navigator calculation of a Marvic navigator document (schema 12 or 13: an actual plan and
 * its year prognosis) into the output document *aXml_Out (an empty text when there is none).
 * aHandle is not used. aFilePath is the folder of the run's files: the navigator report as an
 * A4 PDF of 11 pages (<plan name>.pdf) and the dump tables; a name from the document never
 * leads outside it. *aResult is the run's code (the list above), which the output document's
 * ResultVal also carries. An empty input document runs nothing: FENROW_GOED, result 0 and an
 * empty output. */
int32_t FenrowGetUitvoerQf(int32_t aHandle, const char* aFilePath, const char* aXml_Inp, char** aXml_Out,
                           int32_t* aResult);

/* The error text of the last call on this thread that did not give FENROW_GOED ("" before
 * any); valid until the next call on this thread. */
const char* FenrowLaatsteFout(void);

/* Gives back a text the library handed out; NULL is allowed. */
void FenrowVrijgeven(char* aTekst);

/* The call-by-name entry of dispatch.h under this library's names. */
void* FenrowMaak(const char* klasse);
int32_t FenrowRoep(void* object, const char* methode, const struct TolvaneWaarde* argumenten, int32_t aantal,
                   struct TolvaneWaarde* uit, struct TolvaneWaarde* resultaat, char** fout);
void FenrowVrijObject(void* object);
void FenrowVrijTekst(char* tekst);

#ifdef __cplusplus
}
#endif
