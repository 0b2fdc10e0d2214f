// Sections HUISVESTING (milking parlours, manure storage, bedding), ENERGIE and EXTRA of the
// schema-13 reader.

#include <algorithm>
#include <optional>

#include "model/error.h"
#include "model/field_ranges.h"
#include "model/numbers.h"
#include "xml/read_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013lezer {

namespace {

void LeesMelkstal(RecMelkstal& rec, const zr::TXMLMelkstalType& el, bool kring, bool aandeel) {
    rec.jnAanwezig = el.jnaanwezig();
    if (!rec.jnAanwezig) return;
    rec.PcAandeel = aandeel ? el.pcaandeel() : 100;
    rec.MelkSysteemNr = el.melksysteemnr();
    if (!kring) return;
    if (rec.MelkSysteemNr >= 3) {  // automatic milking
        rec.nAmsSystemen = el.namssystemen();
        rec.ReinSysteemNr = el.reinsysteemnr();
    } else {
        rec.nMelkstellen = el.nmelkstellen();
        rec.nMelkmalenNr = el.nmelkmalennr();
        if (rec.MelkSysteemNr >= 2) rec.RuimeLeiding = el.ruimeleiding();
    }
    rec.ReinAfvoerNr = el.reinafvoernr();
    rec.EnergieBronNr = el.energiebronnr();
    rec.WarmeTerug = el.warmeterug();
    rec.VoorKoeler = el.voorkoeler();
}

// The methane treatment of the slurry storage. A document without these elements (written
// before they existed) has no treatment; the kind is one of the table of the calculation.
void LeesMethaanOxidatie(TSchermInvoer& inv, const zr::TXMLMestopslagType& el) {
    if (!Kind(el, "methoxi_aanwezig").NodeValue()) return;
    inv.MethOxi_Aanwezig = el.methoxi_aanwezig();
    if (!inv.MethOxi_Aanwezig) return;
    const std::int32_t soort = el.methoxi_soortnr();
    if (soort < 0 || soort > 2) GooiOnbekende("Mestopslag", "methoxi_soortnr (0 tot en met 2)", std::to_string(soort));
    inv.MethOxi_SoortNr = soort;
    inv.MethOxi_Opslag = Getal(el, "methoxi_capopslag");
}

// A young-stock farm's parlours and slurry storage are no part of its calculation (a rearing
// farm milks no cows, and its manure is counted without a store): what the document gives of
// them is not read, and said so, naming it.
void MeldJongveeOpslag(TPlanLezing& l, const zr::TXMLHUISVESTINGType& sectie) {
    std::string weg;
    auto noem = [&weg](const std::string& wat) { weg += (weg.empty() ? "" : ", ") + wat; };
    const auto stallen = sectie.Melkstallen();
    int aanwezig = 0;
    for (int k = 0; k < stallen.Count(); ++k)
        if (StaatAan(stallen[k], "jnaanwezig")) ++aanwezig;
    if (aanwezig > 0) noem("Melkstallen (" + std::to_string(aanwezig) + " aanwezig)");
    const zr::TXMLMestopslagType opslag = sectie.Mestopslag();
    const single capaciteit = TekstNaarGetal(Kind(opslag, "capmestopslag").Text());
    if (capaciteit != 0) noem("capmestopslag " + FormatMeldingGetal(capaciteit));
    const bool oxidatie = l.Profiel.MethaanOxidatie && StaatAan(opslag, "methoxi_aanwezig");
    if (oxidatie)
        noem("methaanoxidatie (methoxi_soortnr " + Kind(opslag, "methoxi_soortnr").Text() + ", methoxi_capopslag " +
             FormatMeldingGetal(TekstNaarGetal(Kind(opslag, "methoxi_capopslag").Text())) + ")");
    if (!weg.empty())
        MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam,
                         "HUISVESTING: een jongveebedrijf rekent zonder melkstallen en mestopslag; niet gebruikt: " + weg + ".");
}

constexpr const char* kStrooiselNamen[5] = {"", "Stro", "Zaagsel", "Kalk", "Overig"};

void LeesStrooiselGebruik(RecStrooiBest& rec, const Element& el, bool ovGraas, bool intensief) {
    rec.Melkvee = Getal(el, "melkvee");
    if (ovGraas) rec.OvGraas = Getal(el, "ovgraas");
    if (intensief) rec.Intensief = Getal(el, "intensief");
}

}  // namespace

void LeesHUISVESTING(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLHUISVESTINGType sectie = l.El.HUISVESTING();

    const bool kring = LeestKring(inv, l.Profiel);
    if ((inv.OptieNr == 1 || kring) && inv.TypeBedrijfNr == 1) {
        const auto stallen = sectie.Melkstallen();
        const int n = stallen.Count();
        // The record holds two parlours; a third would be lost without a word.
        if (n > static_cast<int>(ArrMelkstallen::Aantal))
            throw EFout("Melkstallen: " + std::to_string(n) + " melkstallen opgegeven, er kunnen er hoogstens " +
                        std::to_string(ArrMelkstallen::Aantal) + " worden ingelezen");
        for (int k = 1; k <= n; ++k) LeesMelkstal(inv.Melkstallen[k], stallen[k - 1], kring, l.Profiel.MelkstalAandeel);
    }

    if (kring && inv.TypeBedrijfNr == 1) {
        const zr::TXMLMestopslagType opslag = sectie.Mestopslag();
        inv.CapMestopslag = Getal(opslag, "capmestopslag");
        if (l.Profiel.MethaanOxidatie) LeesMethaanOxidatie(inv, opslag);
    } else if (kring) {
        MeldJongveeOpslag(l, sectie);
    }

    if (!kring) return;
    const zr::TXMLStrooiselType strooisel = sectie.Strooisel();
    inv.StrooiIntern_Ev = xml::DocFormatTekst0(strooisel.Akkerbouw(), "vrdeind");
    inv.StrooiIntern_Afv = xml::DocFormatTekst0(strooisel.Akkerbouw(), "afvoer");

    const auto voorraden = strooisel.Voorraad();
    const int n = BinnenGrens(l, voorraden, strooisel, "Voorraad", static_cast<int>(ArrStrooisels::Aantal), "partijen");
    for (int k = 1; k <= n; ++k) {
        const zr::TXMLStrooiselVoorraadType el = voorraden[k - 1];
        RecStrooiselPartij& p = inv.Strooisels[k];
        // A kind that is none of the four is kept for the checks to refuse, not taken as another.
        const std::int32_t soort = el.soortnr();
        p.Omschr = el.omschrijving();
        if (p.Omschr.empty() && soort >= 1 && soort <= 4) p.Omschr = kStrooiselNamen[soort];
        p.SoortNr = soort;
        p.Aanvoer = xml::DocFormatTekst0(el, "aanvoer");
        p.Afvoer = xml::DocFormatTekst0(el, "afvoer");
        p.VrdBegin = xml::DocFormatTekst0(el, "vrdbegin");
        p.VrdEind = xml::DocFormatTekst0(el, "vrdeind");
        p.N = xml::DocFormatTekst2(el, "stikstof");
        p.P = xml::DocFormatTekst2(el, "fosfor");
    }

    for (const zr013::StrooiselGebruik& g : zr013::kStrooiselGebruik)
        Bewaakt(FoutIn("LeesStrooiselGebruik"), [&] {
            LeesStrooiselGebruik(inv.*g.Veld, Kind(strooisel, g.Tag), inv.jnOvGraas, inv.jnIntensief);
        });
}

// --- ENERGIE and EXTRA -------------------------------------------------------------------------

void LeesENERGIE(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLENERGIEType sectie = l.El.ENERGIE();
    const zr::TXMLEneVerbruikType verbruik = sectie.EneVerbruik();

    using zr013::Drager, zr013::kDragers;
    for (const Drager& d : kDragers) inv.*d.Aanwezig = Kind(verbruik, d.Tag).LeesBoolean("aanwezig");
    for (const Drager& d : kDragers)
        if (inv.*d.Aanwezig) inv.*d.Registratie = Kind(verbruik, d.Tag).LeesBoolean("registratie");
    for (const Drager& d : kDragers) {
        if (!(inv.*d.Registratie)) continue;
        RecEneRegis& r = inv.EneVerbruikRegis.*d.Regis;
        const Element el = Kind(verbruik, d.Tag);
        r.Totaal = Getal(el, "totaal");
        r.Overig = Getal(el, "overig");
    }
    if (inv.jnEneRegis_Dies) {
        inv.EneVerbruikRegis.Lw_in_Ltr = true;
        inv.EneVerbruikRegis.LwLtr.Totaal = Getal(verbruik.Loonwerk(), "totaal");
        inv.EneVerbruikRegis.LwLtr.Overig = Getal(verbruik.Loonwerk(), "overig");
    }

    auto heel = [](const Element& el, const char* tag) { return Omgezet(Omzet::Afgerond0, el, tag); };
    const zr::TXMLEneProductieType prod = sectie.EneProductie();
    inv.EneProdEleAanw = prod.elek_aanw();
    if (inv.EneProdEleAanw) {
        inv.EneProdEleBedr = heel(prod, "elek_prod");
        inv.EneProdEleTerug = heel(prod, "elek_terug");
        inv.EneProdEleHerk[1] = heel(prod, "elek_pczon");
        inv.EneProdEleHerk[2] = heel(prod, "elek_pcwind");
        inv.EneProdEleHerk[3] = heel(prod, "elek_pcbiomassa");
        inv.EneProdEleHerk[4] = heel(prod, "elek_pcoverig");
    }
    inv.EneProdGasAanw = prod.gas_aanw();
    if (inv.EneProdGasAanw) {
        inv.EneProdGasBedr = heel(prod, "gas_prod");
        inv.EneProdGasTerug = heel(prod, "gas_terug");
    }
    const zr::TXMLEneGroenType groen = sectie.EneGroen();
    inv.EneGroen_PcElek = heel(groen, "pcelek");
    inv.EneGroen_PcGas = heel(groen, "pcgas");
    if (l.Profiel.PcDies) inv.EneGroen_PcDies = heel(groen, "pcdies");
}

namespace {

void MeldExtra(const TPlanLezing& l, const std::string& waarom) {
    MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, FoutIn("EXTRA", waarom));
}

// A number of section EXTRA. A text that cannot be read (no number, out of range, or empty
// where its parameter is given) is told, naming the element and the value used, and read as
// `terugval`; the section reads on, so the same typo gives the same figure in every version.
single ExtraGetal(const TPlanLezing& l, const Element& el, const char* tag, bool gegeven, single terugval) {
    const auto gelezenAls = [&](const std::string& waarom) {
        MeldExtra(l, waarom + "; gelezen als " + FormatGetal(terugval));
        return terugval;
    };
    try {
        if (el.KijkTekst(tag).empty())
            return gegeven ? gelezenAls("Element \"" + ElementNaam(el, tag) + "\" is leeg") : terugval;
        return Getal(el, tag);
    } catch (const std::exception& e) {
        return gelezenAls(e.what());
    }
}

// Whether a block of EXTRA switches its parameter on. An empty (or missing) jnspec leaves the
// block out, without a word: the document does not give it. A text that cannot be read is told
// with the value used, false, and the block is read with it.
std::optional<bool> ExtraJaNee(const TPlanLezing& l, const Element& blok) {
    try {
        if (blok.KijkTekst("jnspec").empty()) return std::nullopt;
        return blok.LeesBoolean("jnspec");
    } catch (const std::exception& e) {
        MeldExtra(l, std::string(e.what()) + "; gelezen als false");
        return false;
    }
}

}  // namespace

void LeesEXTRA(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLEXTRAType sectie = l.El.EXTRA();
    // Block by block, each under its own guard: a value one cannot read loses no other. The
    // number is read whether its flag is set or not.
    const auto blok = [&](const Element& el, const auto& lees) {
        try {
            if (const std::optional<bool> aan = ExtraJaNee(l, el)) lees(*aan);
        } catch (const std::exception& e) {
            MeldExtra(l, std::string(e.what()) + "; " + el.NodeName() + " niet gelezen");
        }
    };
    // A weight factor that cannot be read changes no weight (0 lies outside the factor's range).
    blok(sectie.GewichtSpec(), [&](bool aan) {
        inv.Param_Gewicht.jnOpg = aan;
        inv.Param_Gewicht.Factor = ExtraGetal(l, sectie.GewichtSpec(), "factor", aan, 1);
    });
    // Schema 11 gives the reduction of the rumen methane in percent, the later ones the factor.
    // One that cannot be read reduces nothing (a correction of 0 would remove all rumen methane).
    blok(sectie.PensfermSpec(), [&](bool aan) {
        inv.Param_Pens.jnSelectie = aan;
        if (!l.Profiel.PensVerlaging) {
            inv.Param_Pens.Correctie = ExtraGetal(l, sectie.PensfermSpec(), "correctie", aan, 1);
            return;
        }
        // The percentage is told by its own element: a reduction beyond 100 % is held there (the
        // factor's bound, 0), and a negative one, which raises the methane, is said to do so.
        const TBereikNaam naam{"Verlaging CH4-pens agv selectie (%)", "EXTRA/PensfermSpec/pcverlaging", -900, 100, 0, false};
        const single pc = ExtraGetal(l, sectie.PensfermSpec(), "pcverlaging", aan, 0);
        const single gehouden = std::clamp(pc, static_cast<single>(naam.min), static_cast<single>(naam.max));
        if (aan && gehouden != pc) MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, AangepastMelding(naam, pc, gehouden));
        inv.Param_Pens.Correctie = static_cast<single>(1 - static_cast<extended>(gehouden) / 100);
        if (aan && gehouden < 0)
            MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam,
                             std::string(naam.woorden) + " (" + std::string(naam.element) + "): waarde " + FormatGetal(gehouden) +
                                 " is een verhoging; gelezen als correctiefactor " +
                                 FormatFloat("0.00", inv.Param_Pens.Correctie));
    });
    // The storage methane: oxidised in schema 13, flared in the earlier ones.
    const Element oxidatie = Kind(sectie, l.Profiel.OxidatieBlok);
    blok(oxidatie, [&](bool aan) {
        inv.Param_MethOxi.jnOxidatie = aan;
        inv.Param_MethOxi.PcOxidatie = ExtraGetal(l, oxidatie, l.Profiel.OxidatieTag, aan, 0);
    });
}

bool ExtraAan(TPlanLezing& l) {
    try {
        const zr::TXMLEXTRAType sectie = l.El.EXTRA();
        const auto aan = [](auto lees) {
            try {
                return lees();
            } catch (const std::exception&) {
                return false;
            }
        };
        return aan([&] { return static_cast<bool>(sectie.GewichtSpec().jnspec()); }) ||
               aan([&] { return static_cast<bool>(sectie.PensfermSpec().jnspec()); }) ||
               aan([&] { return Kind(sectie, l.Profiel.OxidatieBlok).LeesBoolean("jnspec"); });
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tolvane::zr013lezer
