/*
 * Builds small schema-13 input texts, supplies canned answers to the reader's norm questions, and
 * runs the reader on a loaded document. A test constructs a Lezing, which parses the text at once,
 * changes the document or the options if it wants to, and then calls Lees. Changes must come
 * before Lees, because that is when the document is turned into plans. The results stay in the
 * Lezing's own members for the test to inspect.
 */
#include "zr013_reading.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/encoding.h"
#include "model/error.h"

namespace tolvane::test {

// The name is pasted into the XML as it is, so a caller must pass characters such as & already
// escaped.
std::string MinimaalPlan(const std::string& plannaam) {
    std::string ene;
    for (const char* drager : {"Elektriciteit", "Aardgas", "Propaan", "Stookolie", "Diesel"})
        ene += std::string("<") + drager + "><aanwezig>false</aanwezig></" + drager + ">";
    std::string om;
    // The manure blocks spell Aanwezig with a capital and the energy blocks above do not. XML
    // names are case-sensitive, so the two loops cannot share one spelling.
    for (const char* soort : {"DmStal", "VmStal", "Compost", "FracDun", "FracDik", "SpuiWat", "MinConc", "Digest", "Overig"})
        om += std::string("<") + soort + "><Aanwezig>false</Aanwezig></" + soort + ">";
    return "<PLAN><ALGEMEEN><plannaam>" + plannaam +
           "</plannaam><optienr>2</optienr><typebedrijfnr>1</typebedrijfnr><jaartal>2025</jaartal>"
           "<biobedrijf>false</biobedrijf><perctool_fosfaat>false</perctool_fosfaat>"
           "<perctool_koolstof>false</perctool_koolstof><perctool_vruchtw>false</perctool_vruchtw>"
           "<screening_aan>false</screening_aan><historie_nr>0</historie_nr></ALGEMEEN>"
           "<BEDRIJF><Veestapel><rasnr>1</rasnr></Veestapel></BEDRIJF>"
           "<OVGRAASDIER><aanwezig>false</aanwezig></OVGRAASDIER>"
           "<INTENSIEF><aanwezig>false</aanwezig></INTENSIEF><AKKERBOUW><aanwezig>false</aanwezig></AKKERBOUW>"
           "<OOGSTOVERIG><OogstVolggewas><jnopgevengras>false</jnopgevengras><jnopgevenmais>false</jnopgevenmais>"
           "<jnopgevenakker>false</jnopgevenakker></OogstVolggewas></OOGSTOVERIG>"
           "<MESTBEWERK><MestVergist><aanwezig>false</aanwezig></MestVergist><MestscheidenGraas><jnscheiden>false"
           "</jnscheiden></MestscheidenGraas><MestscheidenStal><jnscheiden>false</jnscheiden></MestscheidenStal>"
           "<MestscheidenDigest><jnscheiden>false</jnscheiden></MestscheidenDigest><Meststrippen><jnstrippen>false</jnstrippen></Meststrippen></MESTBEWERK>"
           "<ORGMEST>" + om + "</ORGMEST>"
           "<ENERGIE><EneProductie><elek_aanw>false</elek_aanw><gas_aanw>false</gas_aanw></EneProductie>"
           "<EneVerbruik>" + ene + "</EneVerbruik></ENERGIE>"
           "<EXTRA><GewichtSpec><jnspec>false</jnspec></GewichtSpec><PensfermSpec><jnspec>false</jnspec>"
           "</PensfermSpec><OxidatieSpec><jnspec>false</jnspec></OxidatieSpec></EXTRA></PLAN>";
}

// Numbering starts at 1, and a count of 0 gives a document with a header and no plan.
std::string MinimaalDocument(int aantal) {
    std::string t = "<ZR013_Input><ZRALG><schema>1300</schema><Rapport><allerapporten>true</allerapporten></Rapport>"
                    "<optie_mestcheck>false</optie_mestcheck><release_pilot>false</release_pilot></ZRALG>";
    for (int i = 1; i <= aantal; ++i) t += MinimaalPlan("Boer " + std::to_string(i));
    return t + "</ZR013_Input>";
}

// Taken from a freshly made plan instead of written as a constant, so tests follow the model when
// its default changes.
std::int32_t OngenummerdeSoort() {
    TPlanLijst l;
    return NieuwPlan(l).Invoer.VrdBeginGk[1].SoortNr;
}

namespace {

// Ignores case on both sides. An empty `deel` is found in any code.
bool Bevat(const std::string& code, const char* deel) {
    return KleineLetters(code).find(KleineLetters(deel)) != std::string::npos;
}

}  // namespace

TZR013Opties TestOpties() {
    TZR013Opties o;
    TZR013Normvragen& n = o.Normvragen;
    // Compares the whole code, case included, unlike the feed questions below, which look for a
    // part. None of these answers uses the TNormen pointer.
    n.StalPrimScheid = [](TNormen*, const std::string& code) { return code == "HA1_9"; };
    n.GewasMetBP = [](TNormen*, std::int32_t gewas) { return gewas == 4 || gewas == 6; };
    n.IsVoer_SpecCH4 = [](TNormen*, const std::string& c) { return Bevat(c, "CH4"); };
    n.IsVoer_SpecCFP = [](TNormen*, const std::string& c) { return Bevat(c, "CFP"); };
    n.IsVoer_SpecAdd = [](TNormen*, const std::string& c) { return Bevat(c, "ADD"); };
    // The answer is the position, counted from 1, of the first code in the group that contains the
    // one asked for. "CH4" in voer_gk matches its second entry and gives 2; an empty code matches
    // the first and gives 1.
    n.ZoekVoerNr_Code = [](TNormen*, TvoerCat groep, const std::string& code) -> std::int32_t {
        static const std::map<TvoerCat, std::vector<std::string>> kCodes = {
            {voer_gk, {"GK_40100", "GK_CH4", "GK_natuur"}},
            {voer_sm, {"SM_10000"}},
            {voer_nt, {"RV_overig", "BP_CFP_CH4"}},
            {voer_kv, {"MV_STAND", "KV_CFP", "KV_ADD"}},
            {voer_mp, {"MP_kunstmelk"}}};
        const auto& lijst = kCodes.at(groep);
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (Bevat(lijst[i], code.c_str())) return static_cast<std::int32_t>(i + 1);
        // Thrown as EFout, the type that Lees catches, so a test can compare the message as text.
        throw EFout("ZoekVoerNr_Code: Onbekende voercode voor " + NaamVan(groep) + ": " + code);
    };
    n.Norm_Mest = [](TNormen*, TomSoort soort, TMestVal) -> single { return soort == om_digest ? 70.f : 50.f; };
    return o;
}

Lezing::Lezing(const std::string& tekst) { Doc.LaadTekst(tekst); }

// Only EFout becomes a returned message; any other exception reaches the test. Nothing is cleared
// beforehand, so a second call works on the same plan and message lists.
std::string Lezing::Lees(bool alle) {
    try {
        LeesXML_ZR013(alle, Plannen, Doc, &Rapportage, &Meldingen, nullptr, Opties);
    } catch (const EFout& e) {
        return e.what();
    }
    return "";
}

}  // namespace tolvane::test
