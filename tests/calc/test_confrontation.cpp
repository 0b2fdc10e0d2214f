// The confrontation record: the measured column from the measured-feed pass, the calculated
// column from the main pass, and the runs that write no measured column.

#include <gtest/gtest.h>

#include <memory>

#include "calc/driver/driver.h"
#include "calc_examples.h"
#include "model/numbers.h"

using namespace tolvane;

namespace {

extended T(const std::string& s) { return TekstNaarGetal(s); }

TEST(Confrontatie, MeetkolomUitDeGemetenVoorradenEnRekenkolomUitDeHoofdronde) {
    std::size_t gecontroleerd = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TRekenInvoer& in = *vb.In;
        if (!in.jnRekenKringloop) continue;
        ++gecontroleerd;
        const TConfrontatie& c = vb.Uit->Confrontatie;
        // Measured grass-product production is laid in less bought plus sold.
        EXPECT_EQ(T(c.ProductieGk), T(c.MetAanlegGk) - T(c.MetAanvoerGk) + T(c.MetAfvoerGk));
        EXPECT_EQ(c.Metingen.ProdGk[2], c.ProductieGk);
        EXPECT_GE(T(c.Metingen.ProdGk[4]), T(c.Metingen.ProdGk[3]));
        // Maize only where the farm grows it.
        EXPECT_EQ(in.OppMais() > 0, !c.ProductieSm.empty());
        EXPECT_EQ(in.OppMais() > 0, !c.VumGehPsm.empty());
        // The calculated column copies the excretion texts of the main pass.
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(c.Kringloop.Excretie[n], vb.Uit->ExcretieSpec_Bedrijf[n]);
            EXPECT_EQ(c.Kringloop.VoordeelPc[n], vb.Uit->VoordeelSpec[n] + "%");
            EXPECT_FALSE(c.Metingen.Excretie[n].empty());
        }
        if (in.nKoe > 0) {
            const extended dsPerKoe = T(c.Kringloop.VoeropnKoe[0]);
            EXPECT_GT(dsPerKoe, 14);
            EXPECT_LT(dsPerKoe, 26);
        }
        EXPECT_GT(vb.Uit->StrVerbruik_Totaal.kg, 0);
    }
    EXPECT_EQ(gecontroleerd, test::kVoorbeeldenMetKringloop);
}

TEST(Confrontatie, HistorieEnMarvicSchrijvenGeenMeetkolom) {
    std::size_t gecontroleerd = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        if (!vb.In->jnRekenKringloop) continue;
        ++gecontroleerd;
        for (const bool historie : {true, false}) {
            auto in = std::make_unique<TRekenInvoer>(*vb.In);
            in->isHistorie = historie;
            in->jnRekenMarvic = !historie;
            auto uit = std::make_unique<TRekenUitvoer>();
            TReken reken;
            reken.BerekenUitvoer(*in, *uit, *vb.Normen);
            const TConfrontatie& c = uit->Confrontatie;
            EXPECT_TRUE(c.Metingen == RecConfrontatie{});
            EXPECT_EQ(c.MetAanlegGk, "");
            EXPECT_EQ(c.ProductieGk, "");
            EXPECT_FALSE(c.Kringloop.ProdGk[2].empty());
            EXPECT_FALSE(c.BepOpnPtotaal.empty());
        }
    }
    EXPECT_EQ(gecontroleerd, test::kVoorbeeldenMetKringloop);
}

}  // namespace
