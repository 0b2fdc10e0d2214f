/*
 * Completes a plan after it is read, so that older and newer records carry the same fields into
 * the calculation. Feed batches come first and depend only on the feed norms. Next the regional
 * norms of the plan's postcode are loaded into the shared norm store, and the soil step takes its
 * figures from there, so that order must hold. Housing codes are converted before the stall flags
 * are set, because the scrubber lookup uses the converted codes. A plan of type xml_zuz stops
 * after its housing codes. The older layouts of soil, housing and crops are recognised by the
 * version limits below.
 */
#include "input/post_read.h"

#include <algorithm>

#include "model/code_tables.h"
#include "model/derived_fields.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Versions below which a record carries the older contents: native file, XML schema.
struct TVersiegrens {
    std::int32_t tvn, xml;
};
constexpr TVersiegrens kOudsteBodem{202301, 1000};
constexpr TVersiegrens kOudereBodem{202402, 1002};
constexpr TVersiegrens kOudeStalcodes{202400, 1100};
constexpr TVersiegrens kOudeAkkerbouw{202600, 1300};

bool IsTvn(const TSchermInvoer& r) { return r.XML_Type == xml_nn; }

// The limits are exclusive: a record exactly at a limit already counts as the newer layout. Which
// of the two numbers is compared depends on the record being a native file or not.
bool OuderDan(const TSchermInvoer& r, TVersiegrens grens) {
    return IsTvn(r) ? r.Bestand_Versie < grens.tvn : r.XML_Schema < grens.xml;
}

// The fifteen feed lists with their group: start, laid in, end; each Gk, Sm, Nt, Kv, Mp.
template <typename F>
void VoorElkeVoerlijst(TSchermInvoer& r, F&& f) {
    f(r.VrdBeginGk, voer_gk), f(r.VrdBeginSm, voer_sm), f(r.VrdBeginNt, voer_nt), f(r.VrdBeginKv, voer_kv),
        f(r.VrdBeginMp, voer_mp);
    f(r.VrdAanlegGk, voer_gk), f(r.VrdAanlegSm, voer_sm), f(r.VrdAanlegNt, voer_nt), f(r.VrdAanlegKv, voer_kv),
        f(r.VrdAanlegMp, voer_mp);
    f(r.VrdEindGk, voer_gk), f(r.VrdEindSm, voer_sm), f(r.VrdEindNt, voer_nt), f(r.VrdEindKv, voer_kv),
        f(r.VrdEindMp, voer_mp);
}

// The feed of a batch's number within the store's list of its group; nullptr outside it.
const TVoer* VoerInNormen(const TNormen& normen, TvoerCat cat, std::int32_t nr) {
    const auto& lijst = normen.Normen_Voer().Lijst(cat);
    // Batch numbers count from 1, so number 1 is element 0. Testing nr < 1 first keeps a negative
    // number from becoming a huge size_t in the cast.
    if (nr < 1 || static_cast<std::size_t>(nr) > lijst.size()) return nullptr;
    return &lijst[static_cast<std::size_t>(nr - 1)];
}

// Works on the rounded value, so a text such as "0.4" counts as not filled in and may be replaced
// by a derived figure.
bool RondtNaarNul(std::string_view tekst) { return Round(TekstNaarGetal(tekst)) == 0; }

template <typename Rec>  // RecVerkoop, RecVolgOogst
void VemUitVemEx(Rec& rec) {
    // Leaves rows without a quantity alone. A VEM that rounds to 0 counts as not given and is
    // derived from VEMex as a whole number; another VEM is kept as entered.
    if (rec.Hoev > 0 && Round(rec.VEM) == 0) rec.VEM = static_cast<float>(Round(ConverteerVem(rec.VEMex)));
}

float Som(float a, float b, float c, float d, float e) {
    // Adds in extended and narrows to float once at the end, so no rounding to float happens
    // between the terms.
    return static_cast<float>(static_cast<extended>(a) + b + c + d + e);
}

// The first translation row for an old housing code, when it applies to the record's version.
const TStalCodEx* StalConversie(const TNormen& normen, const TSchermInvoer& r, const std::string& code) {
    const auto& lijst = normen.LstStalCodEx();
    auto it = std::find_if(lijst.begin(), lijst.end(), [&](const TStalCodEx& e) { return e.StalCod_RAV == code; });
    if (it == lijst.end()) return nullptr;
    // Only the first row with this code is considered. When its version limit does not apply, the
    // result is nullptr, even if a later row has the same code. The pointer refers into the
    // store's own list.
    const bool geldt = IsTvn(r) ? r.Bestand_Versie < it->VersieTvn : r.XML_Schema < it->VersieXml;
    return geldt ? &*it : nullptr;
}

bool HeeftDieren(const RecStal& s) { return static_cast<extended>(s.nKoe) + s.nPink + s.nKalf > 0; }

// Soil data of the oldest files: regional values of the postcode in every mineral-soil record.
void OudsteBodem(TSchermInvoer& r, const TNormen& normen) {
    // Overwrites whatever the regional fields held, unlike RegioUitPostcode, which fills only
    // zeros. The caller must have checked that regional norms are loaded.
    const float lutum = normen.NormenPC6_Bod().BodemLutum;
    auto vul = [&](RecBodemMiner& m, float soc) {
        m.pcRegio_OS = m.pcRegio_LUT = m.pcRegio_CN = 100;
        m.Regio_SOC = RondAf(soc, 2);
        // Organic matter follows from organic carbon by the factor 50/27: a carbon figure of 2.7
        // gives 5.00.
        m.Regio_OS = RondAf(static_cast<extended>(soc) * 50 / 27, 2);
        m.Regio_Lutum = RondAf(lutum, 2);
        // The step lies just above 10: a lutum of exactly 10 still gives 16. RegioUitPostcode
        // draws the same line and the two must stay equal.
        m.Regio_CN = lutum > 10 ? 10.0f : 16.0f;
    };
    const auto& bod = normen.NormenPC4_Bod();
    vul(r.Miner_Natuur, bod.BodemSOC_G);
    vul(r.Miner_GrasCon, bod.BodemSOC_G);
    vul(r.Miner_GrasWis, bod.BodemSOC_G);
    vul(r.Miner_BouwCon, bod.BodemSOC_B);
    vul(r.Miner_BouwWis, bod.BodemSOC_B);
}

// Peat soils and their hydrology from the six-position soil norms.
void VeenUitNormen(TSchermInvoer& r, const RecNormenPC6_Bod& pc6) {
    // The norms hold one set of peat figures per postcode, so the four land uses get identical
    // values.
    for (RecBodemOrgan* o : {&r.Organ_Natuur, &r.Organ_Graspr, &r.Organ_Mais, &r.Organ_Akker}) {
        o->cfMoerig = RondAf(pc6.CorfacMoer, 2);
        o->pcKust = static_cast<float>(Round(pc6.OrganKust.aandeel));
        o->pcHoog = static_cast<float>(Round(pc6.OrganHoog.aandeel));
    }
    const RecNormen_Kust& nk = pc6.OrganKust;
    const RecNormen_Hoog& nh = pc6.OrganHoog;
    RecHydroKust& k = r.Organ_Hydro.Kust;
    RecHydroHoog& h = r.Organ_Hydro.Hoog;
    k.grond_dom = nk.grond_dom;
    k.profiel_dom = nk.profi_dom;
    k.arche_dom = nk.arche_dom;
    h.grond_dom = nh.grond_dom;
    h.ontwat_dom = nh.ontw_dom;
    // The hydrology record keeps these figures as text: shares and CO2 as whole numbers, levels
    // and distances with two decimals, so 0.456 becomes "0.46".
    auto heel = [](float w) { return FormatFloat("0", w); };
    auto twee = [](float w) { return FormatFloat("0.00", w); };
    k.grond_dek = heel(nk.grond_dek);
    k.profiel_dek = heel(nk.profi_dek);
    k.arche_dek = heel(nk.arche_dek);
    k.co2 = heel(nk.co2);
    h.grond_dek = heel(nh.grond_dek);
    h.ontwat_dek = heel(nh.ontw_dek);
    h.co2 = heel(nh.co2);
    k.slootafs = twee(nk.slootafst);
    k.maaiveld = twee(nk.maaiveld);
    k.zompeil = twee(nk.zompeil);
    k.winpeil = twee(nk.winpeil);
    k.maatreg = twee(nk.maatregel);
    k.drainondw = twee(nk.drainondw);
    k.draindruk = twee(nk.draindruk);
}

// Soil data of files before the mineral-soil records per land use.
void OudereBodem(TSchermInvoer& r, const TNormen& normen, bool regioGeladen) {
    // The older layout had one grassland record, which now serves both continuous and rotational
    // grass. These copies must be made before the steps below, which work on the new records.
    r.Miner_Natuur = r.MinerEx_Natuur;
    r.Miner_GrasCon = r.MinerEx_Graspr;
    r.Miner_GrasWis = r.MinerEx_Graspr;
    // The maize area less the percentage in PcBodemMais[1]: 10 ha with 30 percent leaves 7. The
    // arable area is worked out in the same way.
    const extended mais = (1 - static_cast<extended>(r.PcBodemMais[1]) / 100) *
                          Som(r.OppMaisH, r.OppMaisR, r.OppMaisN, r.OppMaisL, r.OppMaisA);
    const extended akker = (1 - static_cast<extended>(r.PcBodemAkker[1]) / 100) *
                           Som(r.OppAkkerH, r.OppAkkerR, r.OppAkkerN, r.OppAkkerL, r.OppAkkerA);
    // The new layout has no separate maize and arable records, so one old record must serve both
    // cropland ones. Maize goes first if any area is left; arable land is used only when maize
    // leaves none. With neither, the cropland records keep what they held.
    if (mais > 0)
        r.Miner_BouwCon = r.Miner_BouwWis = r.MinerEx_Mais;
    else if (akker > 0)
        r.Miner_BouwCon = r.Miner_BouwWis = r.MinerEx_Akker;

    RecBodemMiner* miner[] = {&r.Miner_Natuur, &r.Miner_GrasCon, &r.Miner_GrasWis, &r.Miner_BouwCon,
                              &r.Miner_BouwWis};
    if (r.Perc_Koolstof)
        for (RecBodemMiner* m : miner)
            if (m->pcMonst_OS > 0) {
                // The old Regio fields are copied to the Monst fields and also stay where they
                // are. The share for organic matter alone decides for the four figures together.
                m->Monst_OS = m->Regio_OS;
                m->Monst_SOC = m->Regio_SOC;
                m->Monst_Lutum = m->Regio_Lutum;
                m->Monst_CN = m->Regio_CN;
            }
    for (RecBodemOrgan* o : {&r.Organ_Natuur, &r.Organ_Graspr, &r.Organ_Mais, &r.Organ_Akker}) {
        // Done whether or not regional norms were found, so the shares are set even when the peat
        // figures stay those of the file.
        o->pcRegio = 100;
        o->pcPerceel = 0;
    }
    // Without regional norms for this plan there is nothing to take over: the file's own peat
    // values stay rather than being replaced by empty ones.
    if (regioGeladen && normen.NormenPC6_Bod().CorfacMoer >= 0) VeenUitNormen(r, normen.NormenPC6_Bod());
}

// Each mineral-soil regional value left empty takes the postcode's, rounded as the soil sheet
// shows it: the window fills them so when the postcode is typed or a plan is loaded, so a plan
// reads, calculates and is written alike through every door. A value below 0 is no value left
// empty: it stays for the checks to refuse, not replaced without a word.
// A farm with its own carbon figures is left to them, as the window leaves them.
void RegioUitPostcode(TSchermInvoer& r, const TNormen& normen) {
    if (r.Perc_Koolstof) return;
    const float lutum = normen.NormenPC6_Bod().BodemLutum;
    auto vul = [&](RecBodemMiner& m, float soc) {
        if (m.Regio_SOC == 0) m.Regio_SOC = RondAf(soc, 2);
        // 1 / 0.54 is the same factor as 50/27 in OudsteBodem: a carbon figure of 2.7 again gives
        // 5.00. Each field is tested on its own, so a record with only its carbon filled in keeps
        // that, while its organic matter comes from the postcode's carbon.
        if (m.Regio_OS == 0) m.Regio_OS = RondAf(static_cast<double>(soc) * (1 / 0.54), 2);
        if (m.Regio_Lutum == 0) m.Regio_Lutum = RondAf(lutum, 2);
        if (m.Regio_CN == 0) m.Regio_CN = lutum <= 10 ? 16.0f : 10.0f;
    };
    const auto& bod = normen.NormenPC4_Bod();
    for (RecBodemMiner* m : {&r.Miner_Natuur, &r.Miner_GrasCon, &r.Miner_GrasWis}) vul(*m, bod.BodemSOC_G);
    for (RecBodemMiner* m : {&r.Miner_BouwCon, &r.Miner_BouwWis}) vul(*m, bod.BodemSOC_B);
}

}  // namespace

// --- sequence -------------------------------------------------------------------------------

void VoltooiNaLezen(TSchermInvoer& r, TNormen& normen) {
    // Runs for every plan type, including xml_zuz, since the early return sits in
    // AanvullenNaLezen.
    AanvullenVoerpartijen(r, normen);
    AanvullenNaLezen(r, normen);
}

void AanvullenNaLezen(TSchermInvoer& r, TNormen& normen) {
    if (r.XML_Type == xml_zuz) {
        // The store is shared between plans. Clearing it here keeps the region of a plan read
        // earlier from being taken for this one's.
        normen.LeegRegioNormen();
        ConverteerStalcodes(r, normen);
        return;
    }
    // Must precede VulBodemNormen, which only asks the store whether regional records are present
    // and cannot tell whose they are.
    VulRegioNormen(r, normen);
    ConverteerStalcodes(r, normen);
    ConverteerOudeAkkerbouw(r);
    VulBodemNormen(r, normen);
    AanvullenNulwaarden(r);
    BerekenSaldi(r);
    VulStallen(r, normen);
    if (r.XML_Type == xml_qf && r.IsJaarPrognose) {
        const float melk = Som(r.Melk_LevFabriek.KgMelk, r.Melk_ZelfZuivel.KgMelk, r.Melk_Voeren.KgMelk,
                               r.Melk_Overig.KgMelk, 0);
        // The phosphate figure is set only for a year forecast of this type, from the milk of the
        // four destinations together; the fifth term of Som is unused and passed as 0.
        r.NavigatorDoel.Fosfaat_Recht =
            BerekenFosfaatExcretie(normen, r.Jaartal, r.Dagnummer, r.nKoe, r.nPink, r.nKalf, melk);
    }
}

// --- regional norms -------------------------------------------------------------------------

bool GebruiktRegioNormen(const TSchermInvoer& r) {
    // Guards both the loading of the regional norms and the soil step that reads them, so a change
    // here moves the two together.
    return r.Programma == prog_ontw || r.Programma == prog_vum || r.Programma == prog_qf || r.IsBestKringloop ||
           r.IsBestNavigator;
}

// Ends in one of two states: four sets of records looked up for this plan, or an emptied store.
// VulBodemNormen relies on that.
void VulRegioNormen(const TSchermInvoer& r, TNormen& normen) {
    const std::string postcode = VerwijderSpaties(HoofdLetters(r.Postcode));
    // "EU" and "NW" farms have regional rows of their own, whatever their postcode holds; every
    // other farm is read as a Dutch one and needs a Dutch postcode.
    const bool eigenRegio = r.LandCode == "EU" || r.LandCode == "NW";
    if (!GebruiktRegioNormen(r) || (!eigenRegio && !IsGeldigePostcode(postcode))) {
        normen.LeegRegioNormen();
        return;
    }
    // Any country code other than the two with their own rows is looked up as "NL". For those two
    // the postcode was not checked, so it may be short or empty; substr from position 0 accepts
    // that.
    const std::string land = eigenRegio ? r.LandCode : "NL";
    const std::int32_t pc4 = GeheelGetalUitTekst(postcode.substr(0, 4));
    normen.VulNormenPC4_Div(land, pc4);
    normen.VulNormenPC4_Bod(land, pc4);
    normen.VulNormenPC4_Met(land, pc4);
    normen.VulNormenPC6_Bod(land, postcode);
}

void VulBodemNormen(TSchermInvoer& r, const TNormen& normen) {
    if (!GebruiktRegioNormen(r)) return;
    // VulRegioNormen leaves the regional records either read for this plan or empty.
    const bool regioGeladen = normen.HeeftRegioNormen();
    // The oldest layout also passes the second test, so it must be tested first. A native file of
    // version 202300 takes the first branch, 202301 up to 202401 the second, and 202402 neither.
    if (OuderDan(r, kOudsteBodem)) {
        if (regioGeladen) OudsteBodem(r, normen);
    } else if (OuderDan(r, kOudereBodem)) {
        OudereBodem(r, normen, regioGeladen);
    }
    // Comes after the conversions, so that it fills only what they left at zero.
    if (regioGeladen) RegioUitPostcode(r, normen);
}

// --- feed batches ---------------------------------------------------------------------------

void AanvullenVoerpartij(RecVoorraadPartij& p, TvoerCat cat, const TNormen& normen) {
    // A batch is completed only if it has a feed number and a positive quantity or sale; an unused
    // row stays as it was read.
    if (p.SoortNr <= 0 || !(TekstNaarGetal(p.Hoev) > 0 || TekstNaarGetal(p.Verk) > 0)) return;
    const TVoer* voer = VoerInNormen(normen, cat, p.SoortNr);
    if (!voer) return;
    // Dry matter goes before VEM, because the conversion below divides by p.DS and must find the
    // filled-in figure.
    if (RondtNaarNul(p.DS)) p.DS = FormatFloat("0", voer->DS);
    if (RondtNaarNul(p.VEM)) {
        const extended vemEx = TekstNaarGetal(p.VEMex);
        if (cat == voer_kv || cat == voer_mp) {
            // Typed per kg product: converted per kg dry matter and back.
            const extended ds = static_cast<extended>(TekstNaarGetal(p.DS)) / 1000;
            // With 900 g dry matter and a VEMex of 810, ds is 0.9, so 900 per kg dry matter is
            // converted and the result multiplied by 0.9 again.
            p.VEM = FormatFloat("0", ConverteerVem(static_cast<float>(VeiligDelen(vemEx, ds))) * ds);
        } else {
            p.VEM = FormatFloat("0", ConverteerVem(static_cast<float>(vemEx)));
        }
    }
}

void AanvullenVoerpartijen(TSchermInvoer& r, const TNormen& normen) {
    VoorElkeVoerlijst(r, [&](auto& lijst, TvoerCat cat) {
        for (RecVoorraadPartij& p : lijst) AanvullenVoerpartij(p, cat, normen);
    });
    // A processed product laid in was bought.
    auto koop = [&](auto& lijst, TvoerCat cat) {
        // Only switches Aankoop on; a batch already marked as bought, or one of another origin,
        // keeps its mark. The Mp list is not among those checked.
        for (RecVoorraadPartij& p : lijst) {
            if (p.SoortNr <= 0 || p.Aankoop) continue;
            const TVoer* voer = VoerInNormen(normen, cat, p.SoortNr);
            if (voer && voer->Herkomst == src_proc) p.Aankoop = true;
        }
    };
    koop(r.VrdAanlegGk, voer_gk);
    koop(r.VrdAanlegSm, voer_sm);
    koop(r.VrdAanlegNt, voer_nt);
    koop(r.VrdAanlegKv, voer_kv);
    for (auto* lijst : {&r.VrdBeginKv, &r.VrdEindKv})
        for (RecVoorraadPartij& p : *lijst)
            if (!p.Omschr.empty() && !p.CO2ex.empty() && p.CO2ex != "0") BerekenCFP_KvPartij(normen, p);
}

// --- zero values, energy and flags ----------------------------------------------------------

void AanvullenNulwaarden(TSchermInvoer& r) {
    VemUitVemEx(r.Aanvoer_Vg);
    VemUitVemEx(r.Afvoer_Vgn);
    VemUitVemEx(r.Afvoer_Vgp);
    for (ArrVerkoop4* rijen : {&r.Afvoer_Gkn, &r.Afvoer_Gkp, &r.Afvoer_Sm, &r.Afvoer_Ov})
        for (RecVerkoop& v : *rijen) VemUitVemEx(v);
    // Each flag covers one crop on the two land uses other than its own, such as grass harvested
    // from maize and arable land. Without the flag these harvests are left untouched.
    TVolgGewas& vg = r.VolgGewas;
    if (vg.OogstGrasOpgeven) {
        VemUitVemEx(vg.Maisland.OogstGras);
        VemUitVemEx(vg.Akkerland.OogstGras);
    }
    if (vg.OogstMaisOpgeven) {
        VemUitVemEx(vg.Grasland.OogstMais);
        VemUitVemEx(vg.Akkerland.OogstMais);
    }
    if (vg.OogstAkkerOpgeven) {
        VemUitVemEx(vg.Grasland.OogstAkker);
        VemUitVemEx(vg.Maisland.OogstAkker);
    }
}

void BerekenSaldi(TSchermInvoer& r) { EnergieSaldi(r); }

void VulStallen(TSchermInvoer& r, const TNormen& normen) {
    // The flags in this method are only switched on, so a choice the plan already made is never
    // withdrawn.
    if (r.jnIntensief) r.jnDmStal = r.jnVmStal = true;
    const bool scheiden = r.ScheidenDmGraas.jnScheiden || r.ScheidenDmStal.jnScheiden || r.ScheidenDigest.jnScheiden;
    bool primair = false;
    for (const RecStal& s : r.Stallen) primair = primair || (HeeftDieren(s) && s.PrimApart);
    // A thin fraction comes from separation or from a stall with animals and PrimApart set; a
    // thick fraction comes from separation alone.
    if (scheiden || primair) r.jnFracDun = true;
    if (scheiden) r.jnFracDik = true;
    if (r.jnMestVergisting) r.jnDigest = true;
    if (r.jnMestStrippen) r.jnRenuWat = true;
    // Once the flag is set, by the plan or by stripping, the search for scrubbers below could add
    // nothing.
    if (r.jnRenuWat) return;
    // An air scrubber on a stall in use also gives scrubber water.
    for (const RecStal& s : r.Stallen)
        if (!s.StalCod.empty() && (s.nKoe > 0 || s.nPink > 0 || s.nKalf > 0) &&
            normen.StalCodeToStalMlkv(normen.KentStalMelkvee(s.StalCod) ? s.StalCod : std::string())
                .Stal_Luchtwasser) {
            r.jnRenuWat = true;
            return;
        }
    // Categories count from 1, and the number goes into the lookup with the code, so the loop
    // needs the index and not just the record.
    for (std::int32_t c = 1; c <= r.Intensief.Categorie.Hoog; ++c) {
        const RecIntensief& cat = r.Intensief.Categorie[c];
        if (!cat.StalCod.empty() && cat.nDieren > 0 && normen.StalCodeToStalInt(c, cat.StalCod).Stal_Luchtwasser) {
            r.jnRenuWat = true;
            return;
        }
    }
}

// --- code conversions -----------------------------------------------------------------------

void ConverteerStalcodes(TSchermInvoer& r, const TNormen& normen) {
    const bool oud = OuderDan(r, kOudeStalcodes);
    for (RecStal& s : r.Stallen) {
        const std::string code = VerwijderSpaties(s.StalCod);
        if (code.empty()) continue;
        // Each row has its own version limit, so a record past kOudeStalcodes can still have a
        // code converted. Only records below that limit are refused when no row applies; a newer
        // one keeps its code.
        if (const TStalCodEx* e = StalConversie(normen, r, code)) {
            s.StalCod = e->StalCod_OW;
            s.StalNaam = normen.StalCodeToStalNaam(s.StalCod);
        } else if (oud) {
            // Stops the plan rather than letting it go on with an unconverted code. Stalls earlier
            // in the list have been converted by then, so the record is left partly changed.
            throw EFout("Oude stalcode niet gevonden in conversielijst voor codering stallen melkvee: " + code);
        }
    }
    for (RecIntensief& cat : r.Intensief.Categorie) {
        if (cat.StalCod.empty()) continue;
        if (const TStalCodEx* e = StalConversie(normen, r, cat.StalCod))
            cat.StalCod = e->StalCod_OW;
        else if (oud)
            throw EFout("Oude stalcode niet gveonden in conversielijst voor codering stallen intensief: " + cat.StalCod);
    }
}

void ConverteerVoercode(std::string& code, TxmlType xmlType, std::int32_t xmlSchema, std::int32_t bestandVersie,
                        const TNormen& normen) {
    std::int32_t laatste = 0;  // VersieTvn of the row applied last
    for (const TVoerCodEx& e : normen.Normen_Voer().LstCodEx) {
        const bool geldt = xmlType == xml_nn ? bestandVersie < e.VersieTvn : xmlSchema < e.VersieXml;
        // A code can pass through several rows in one pass, as long as their versions rise. With A
        // to B at 202400 and B to C at 202600, a native file of 202300 goes from A to C, while one
        // of 202500 changes only B. The strict comparison also keeps two rows of the same version
        // from turning a code back. The rows must therefore stand in rising order for a chain to
        // be followed.
        if (geldt && e.VersieTvn > laatste && e.VoerCodEx == code) {
            code = e.VoerCod;
            laatste = e.VersieTvn;
        }
    }
}

void ConverteerVoercodes(TSchermInvoer& r, const TNormen& normen) {
    VoorElkeVoerlijst(r, [&](auto& lijst, TvoerCat) {
        // Changes the code only; SoortNr is not renumbered here. VoltooiNaLezen does not call this
        // method.
        for (RecVoorraadPartij& p : lijst)
            if (!p.Voercod.empty()) ConverteerVoercode(p.Voercod, r.XML_Type, r.XML_Schema, r.Bestand_Versie, normen);
    });
}

// --- arable crops ---------------------------------------------------------------------------

void ConverteerOudeAkkerbouw(TSchermInvoer& r) {
    auto& gewassen = r.Akkerbouw.Gewassen;
    if (OuderDan(r, kOudeAkkerbouw)) {
        // The arable land less fallow is shared out over the crops as main crop; what the crops
        // hold beyond it was a second crop.
        const extended akkerland = Som(r.OppAkkerH, r.OppAkkerR, r.OppAkkerN, r.OppAkkerL, r.OppAkkerA);
        extended som = 0;
        for (const auto& g : gewassen) som += g.Opp_Akker;
        // With 10 ha arable, 1 ha fallow and two crops of 6 ha, f is 9/12 = 0.75: each crop gets
        // 4.5 ha as main and 1.5 ha as second crop. The cap at 1 keeps a main area from exceeding
        // the crop's own area when the crops cover less than the land.
        const extended f = std::min<extended>(VeiligDelen(akkerland - r.Akkerbouw.OppBraak, som), 1);
        extended hoofd = 0;
        for (auto& g : gewassen) {
            g.Opp_AkkH = RondAf(g.Opp_Akker * f, 2);
            g.Opp_AkkV = static_cast<float>(static_cast<extended>(g.Opp_Akker) - g.Opp_AkkH);
            hoofd += g.Opp_AkkH;
        }
        // Rounding to two decimals can leave a difference. Three crops of 4 ha on 10 ha get 3.33
        // each, 9.99 together, and the missing 0.01 goes to the last crop, making it 3.34 and
        // 0.66.
        const extended rest = akkerland - r.Akkerbouw.OppBraak - hoofd;
        if (rest != 0)
            for (std::int32_t i = gewassen.Hoog; i >= gewassen.Laag; --i) {
                auto& g = gewassen[i];
                // Searches from the last crop back for one with area to shift in the needed
                // direction. What one part gains the other loses, so the crop's total holds. If
                // the crops cover less than the land, no second-crop area exists and nothing is
                // shifted.
                if ((rest > 0 && g.Opp_AkkV > 0) || (rest < 0 && g.Opp_AkkH > 0)) {
                    g.Opp_AkkH = static_cast<float>(g.Opp_AkkH + rest);
                    g.Opp_AkkV = static_cast<float>(g.Opp_AkkV - rest);
                    break;
                }
            }
    }
    for (auto& g : gewassen) {
        // Rebuilt for records of every version, so the totals always match their parts. It must
        // follow the split above, which still needs Opp_Akker as read.
        g.Opp_Akker = static_cast<float>(static_cast<extended>(g.Opp_AkkH) + g.Opp_AkkV);
        g.Opp_Totaal = static_cast<float>(static_cast<extended>(g.Opp_Akker) + g.Opp_Mais + g.Opp_Gras);
        if (g.Opp_Totaal > 0) r.jnAkkerbouw = true;
    }
}

// --- phosphate excretion --------------------------------------------------------------------

float BerekenFosfaatExcretie(const TNormen& normen, std::int32_t jaar, std::int32_t dagnummer, float nKoe, float nPink,
                             float nKalf, float kgMelk) {
    // Milk up to the day number is scaled to a full year before the division by cows: 180,000 kg
    // at day 73 is 900,000 kg a year, or 9,000 kg for each of 100 cows. Only the milk is scaled;
    // the sum below is not reduced to the part of the year.
    const extended melkPerKoe = VeiligDelen(VeiligDelen(kgMelk, static_cast<extended>(dagnummer) / 365), nKoe);
    return static_cast<float>(static_cast<extended>(normen.Zoek_ExcretieJv_P2O5(jaar, 2)) * nPink +
                              static_cast<extended>(nKoe) * normen.Zoek_Excretie_P2O5(jaar, static_cast<float>(melkPerKoe)) +
                              static_cast<extended>(normen.Zoek_ExcretieJv_P2O5(jaar, 3)) * nKalf);
}

}  // namespace tolvane
