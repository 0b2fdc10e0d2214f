#pragma once
/* The call-by-name entry every calculation library exports, and what the caller's layer
 * (libraries/call_by_name.h) finds in it: create an object of a class by its name, call one of
 * its methods by name with typed arguments, free the object and the texts the library handed
 * out. Plain C, so nothing but these values crosses between caller and library: a failure
 * inside is a status and a text, never an exception. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of a value. */
enum { tolvane_leeg = 0, tolvane_geheel = 1, tolvane_tekst = 2 };

/* One argument or result. An argument's text belongs to the caller; a text the library puts in
 * an out-value or the result is its own, freed with TolvaneVrijTekst. */
typedef struct TolvaneWaarde {
    int32_t Soort;
    int32_t Geheel;
    const char* Tekst; /* UTF-8 */
} TolvaneWaarde;

/* Status of a call. */
enum {
    tolvane_goed = 0,              /* the method ran; the result and out-values are set */
    tolvane_fout = 1,              /* the method failed; the error text tells why */
    tolvane_onbekende_methode = 2, /* the class has no method of that name */
    tolvane_verkeerde_argumenten = 3
};

/* An object of the class, or null when the library holds no class of that name. */
typedef void* (*TolvaneMaakFunctie)(const char* klasse);
/* Calls `methode` (any letter case) with `aantal` arguments. `uit` has `aantal` slots: the
 * library fills the slot of every argument it writes back (a by-reference argument) and leaves
 * the others tolvane_leeg. `fout` receives a text of the library on every status but
 * tolvane_goed. */
typedef int32_t (*TolvaneRoepFunctie)(void* object, const char* methode, const TolvaneWaarde* argumenten,
                                      int32_t aantal, TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout);
typedef void (*TolvaneVrijObjectFunctie)(void* object);
typedef void (*TolvaneVrijTekstFunctie)(char* tekst);

#define TOLVANE_MAAK_NAAM "TolvaneMaak"
#define TOLVANE_ROEP_NAAM "TolvaneRoep"
#define TOLVANE_VRIJ_OBJECT_NAAM "TolvaneVrijObject"
#define TOLVANE_VRIJ_TEKST_NAAM "TolvaneVrijTekst"

#ifdef __cplusplus
}
#endif
