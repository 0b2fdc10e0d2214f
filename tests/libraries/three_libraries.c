/* Drelmo, Saltek and Fenrow linked into one C program, in that order: each answers its own
 * names with its own version, by export and by name, and its own calculation of the same ZUZ
 * document; the shared names answer for the library linked first. A NULL out pointer gives
 * status 2 with a reason, and a library handed another library's object refuses it.
 *
 * three_libraries ZUZ-DOCUMENT MAP: prints one line per check that fails, "goed" when none. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "dispatch.h"
#include "drelmo.h"
#include "fenrow.h"
#include "saltek.h"

static int fouten = 0;

static void Verwacht(int goed, const char* wat) {
    if (!goed) {
        printf("fout: %s\n", wat);
        ++fouten;
    }
}

static int Begint(const char* tekst, const char* begin) {
    return tekst && strncmp(tekst, begin, strlen(begin)) == 0;
}

static char* LeesBestand(const char* pad) {
    FILE* f = fopen(pad, "rb");
    if (!f) return NULL;
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    char* tekst = malloc((size_t)n + 1);
    if (tekst && fread(tekst, 1, (size_t)n, f) != (size_t)n) {
        free(tekst);
        tekst = NULL;
    }
    if (tekst) tekst[n] = '\0';
    fclose(f);
    return tekst;
}

/* One library: its functions under its own names. */
struct Bibliotheek {
    const char* Naam;
    const char* Klasse;
    const char* VersieMethode;
    int32_t (*Versie)(char**);
    const char* (*LaatsteFout)(void);
    void (*Vrijgeven)(char*);
    void* (*Maak)(const char*);
    int32_t (*Roep)(void*, const char*, const struct TolvaneWaarde*, int32_t, struct TolvaneWaarde*,
                    struct TolvaneWaarde*, char**);
    void (*VrijObject)(void*);
    void (*VrijTekst)(char*);
};

static void Versies(const struct Bibliotheek* b) {
    char* tekst = NULL;
    Verwacht(b->Versie(&tekst) == 0 && Begint(tekst, b->Naam), b->Naam);
    b->Vrijgeven(tekst);
    Verwacht(b->Versie(NULL) == 2 && strstr(b->LaatsteFout(), "GetVersieDll: aResult mag niet NULL zijn"),
             "GetVersieDll(NULL) geeft een reden");

    void* object = b->Maak(b->Klasse);
    Verwacht(object != NULL, b->Klasse);
    if (!object) return;
    struct TolvaneWaarde resultaat;
    char* fout = NULL;
    const int32_t status = b->Roep(object, b->VersieMethode, NULL, 0, NULL, &resultaat, &fout);
    Verwacht(status == tolvane_goed && resultaat.Soort == tolvane_tekst && Begint(resultaat.Tekst, b->Naam),
             b->VersieMethode);
    if (status == tolvane_goed) b->VrijTekst((char*)resultaat.Tekst);
    b->VrijTekst(fout);
    b->VrijObject(object);
}

/* Library `b` handed the object of library `ander`: refused with a reason naming both classes,
 * and not freed by the wrong library. */
static void VreemdObject(const struct Bibliotheek* b, const struct Bibliotheek* ander) {
    void* object = ander->Maak(ander->Klasse);
    struct TolvaneWaarde resultaat;
    char* fout = NULL;
    const int32_t status = b->Roep(object, "GetVersieDll", NULL, 0, NULL, &resultaat, &fout);
    Verwacht(status == tolvane_verkeerde_argumenten && fout && strstr(fout, ander->Klasse) && strstr(fout, b->Klasse),
             b->Naam);
    if (status == tolvane_goed) b->VrijTekst((char*)resultaat.Tekst);
    b->VrijTekst(fout);
    b->VrijObject(object);
    /* Still the other library's own, and freed by it. */
    fout = NULL;
    Verwacht(ander->Roep(object, "GetVersieDll", NULL, 0, NULL, &resultaat, &fout) == tolvane_goed, ander->Naam);
    if (!fout) ander->VrijTekst((char*)resultaat.Tekst);
    ander->VrijTekst(fout);
    ander->VrijObject(object);
}

/* A calculation's code, and whether its output document holds `stuk`. */
static void Uitvoer(const char* naam, int32_t status, int32_t code, char* uit, void (*vrij)(char*),
                    int32_t verwachteCode, const char* stuk) {
    Verwacht(status == 0 && code == verwachteCode && uit && strstr(uit, stuk), naam);
    vrij(uit);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "gebruik: three_libraries ZUZ-DOCUMENT MAP\n");
        return 2;
    }
    const struct Bibliotheek bibliotheken[] = {
        {"Drelmo", "Drelmo.VumData", "GetVersieDLL", DrelmoGetVersieDll, DrelmoLaatsteFout, DrelmoVrijgeven, DrelmoMaak, DrelmoRoep,
         DrelmoVrijObject, DrelmoVrijTekst},
        {"Saltek", "Saltek.ZuzData", "GetVersieDll", SaltekGetVersieDll, SaltekLaatsteFout, SaltekVrijgeven, SaltekMaak, SaltekRoep,
         SaltekVrijObject, SaltekVrijTekst},
        {"Fenrow", "Fenrow.QfData", "GetVersieDll", FenrowGetVersieDll, FenrowLaatsteFout, FenrowVrijgeven, FenrowMaak, FenrowRoep,
         FenrowVrijObject, FenrowVrijTekst},
    };
    const size_t n = sizeof bibliotheken / sizeof bibliotheken[0];
    for (size_t i = 0; i < n; ++i) Versies(&bibliotheken[i]);
    for (size_t i = 0; i < n; ++i) VreemdObject(&bibliotheken[i], &bibliotheken[(i + 1) % n]);
    /* A library creates its own class only. */
    Verwacht(SaltekMaak("Drelmo.VumData") == NULL, "Saltek maakt geen Drelmo.VumData");

    /* The shared names are those of the library linked first. */
    char* tekst = NULL;
    Verwacht(GetVersieDllExported(&tekst) == 0 && Begint(tekst, "Drelmo"), "GetVersieDllExported");
    DrelmoVrijgeven(tekst);

    char* document = LeesBestand(argv[1]);
    Verwacht(document != NULL, argv[1]);
    if (!document) return 1;
    const char* map = argv[2];
    char* uit = NULL;
    int32_t code = -1, status;
    status = DrelmoGetUitvoerVum(0, map, document, "", "", &uit, &code);
    Uitvoer("DrelmoGetUitvoerVum", status, code, uit, DrelmoVrijgeven, 21, "Drelmo rekent alleen Ombrisk-documenten");
    uit = NULL;
    status = SaltekGetUitvoerZuz(0, map, document, &uit, &code);
    Uitvoer("SaltekGetUitvoerZuz", status, code, uit, SaltekVrijgeven, 0, "<ZUZ_Output");
    uit = NULL;
    status = FenrowGetUitvoerQf(0, map, document, &uit, &code);
    Uitvoer("FenrowGetUitvoerQf", status, code, uit, FenrowVrijgeven, 21, "Fenrow rekent alleen Marvic");
    free(document);

    if (fouten == 0) printf("goed\n");
    return fouten == 0 ? 0 : 1;
}
