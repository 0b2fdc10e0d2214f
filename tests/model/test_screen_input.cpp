// The screen-input record, its defaults and the plan list.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <memory>

#include "model/kept_blocks.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "model/screen_input_fields.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

// Fixes the process clock at noon of a date while it lives.
struct VasteKlok {
    // The callable captures the date by value, so it stays valid after the constructor has
    // returned. It adds twelve hours to the start of the local day each time it is asked.
    explicit VasteKlok(year_month_day datum) {
        ZetKlok([datum] { return local_days{datum} + hours{12}; });
    }
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early, so the
    // fixed date does not reach the next test.
    ~VasteKlok() { ZetKlok({}); }
};

TEST(SchermInvoer, InitGeeftDeStandaardwaarden) {
    VasteKlok klok{2023y / March / 1};
    auto invoer = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*invoer);

    // Everything else stays as in the fresh record.
    auto verwacht = std::make_unique<TSchermInvoer>();
    verwacht->XML_Type = xml_nn;
    // 1 March 2023 in a common year: 31 + 28 + 1 = 60.
    verwacht->Dagnummer = 60;
    verwacht->KvkNummer = "00000000";
    verwacht->BrsNummer = "0000";
    // Only the first element gets a number; the check on element 2 below shows that the others
    // stay empty.
    verwacht->UbnNummer[1] = "0000";
    for (RecStrooiBest* b : {&verwacht->StrooiBest_Stro, &verwacht->StrooiBest_Zaag, &verwacht->StrooiBest_Kalk,
                             &verwacht->StrooiBest_Over})
        *b = RecStrooiBest{100, 0, 0};
    EXPECT_TRUE(*invoer == *verwacht);
    // The expected record never set these fields, so the comparison alone would accept whatever
    // value a fresh record starts with. These lines pin the values themselves.
    EXPECT_EQ(invoer->Programma, prog_ontw);
    EXPECT_EQ(invoer->Release, rel_ontw);
    EXPECT_TRUE(invoer->UbnNummer[2].empty());
    EXPECT_FALSE(invoer->Param_MethOxi.jnOxidatie);
}

TEST(SchermInvoer, DagnummerVolgtDeKlok) {
    struct Geval {
        year_month_day datum;
        int dagnummer;
    };
    // The cases sit where counting goes wrong: the last day of a leap and of a common year, the
    // first day, and the day after 29 February (31 + 29 + 1 = 61).
    for (const Geval& g : {Geval{2024y / December / 31, 366}, Geval{2023y / December / 31, 365},
                           Geval{2024y / January / 1, 1}, Geval{2024y / March / 1, 61}}) {
        // Lives for one pass of the loop, so the clock of one case is released before the next
        // case sets its own.
        VasteKlok klok{g.datum};
        auto invoer = std::make_unique<TSchermInvoer>();
        InitSchermInvoer(*invoer);
        EXPECT_EQ(invoer->Dagnummer, g.dagnummer) << static_cast<int>(g.datum.year());
    }
    // A date that does not exist gives 0 instead of running on into the next month or year: 2023
    // has no 29 February and no year has a month 13.
    EXPECT_EQ(DagVanHetJaar(2023, 2, 29), 0);
    EXPECT_EQ(DagVanHetJaar(2024, 13, 1), 0);
}

TEST(SchermInvoer, InitOpGevuldRecordLaatNietsAchter) {
    VasteKlok klok{2024y / June / 15};
    auto invoer = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*invoer);
    // Copied under the same fixed clock as the second initialisation below, so the day number (167
    // for 15 June 2024) cannot cause a difference.
    auto schoon = std::make_unique<TSchermInvoer>(*invoer);

    // Texts, flags, numbers and whole records are dirtied, many of them deep inside arrays, so a
    // reset that only reached the first elements would show.
    invoer->Bestand_Naam = "boer.tvn";
    invoer->IsVersiePlus = true;
    invoer->UbnNummer[4] = "1234567";
    invoer->nKoe = 95;
    invoer->Stallen[8].StalCod = "A 1.100";
    invoer->VrdBeginGk[40].Omschr = "kuil 1";
    invoer->VrdEindSm[25].Hoev = "12000";
    invoer->VrdAanlegNt[60].CH4[3] = "17";
    invoer->VrdEindMp[15].Aankoop = true;
    invoer->Kunstmesten[40].KmCode = "KAS";
    invoer->Strooisels[10].SoortNr = 2;
    invoer->Navigator_Hfd[24].Dagnummer = 200;
    invoer->Navigator_Sub[1].CH4_Pensferm = 3.5f;
    invoer->KmToedAkker[15][40] = 1.5f;
    invoer->Melkstallen[2].PcAandeel = 40;
    invoer->StrooiBest_Kalk.OvGraas = 30;
    invoer->Param_Veen = RecParam_Veen{true, 160};

    // The record is not fresh this time. Writing only the defaults would leave values such as the
    // 95 in nKoe behind, so the call has to clear the rest as well.
    InitSchermInvoer(*invoer);
    EXPECT_TRUE(*invoer == *schoon);
}

TEST(SchermInvoer, KopieIsZelfstandig) {
    auto a = std::make_unique<TSchermInvoer>();
    a->VrdBeginKv[1].Omschr = "brok";
    auto b = std::make_unique<TSchermInvoer>(*a);
    // If the copy shared its text with the source, this assignment would change the batch in a
    // too.
    b->VrdBeginKv[1].Omschr = "anders";
    EXPECT_EQ(a->VrdBeginKv[1].Omschr, "brok");
    EXPECT_FALSE(*a == *b);
}

// A batch empty but for one field, and one with every field set, keep each field through a copy
// and a move: an empty batch is taken over by a shortcut that must not pass a field over.
TEST(SchermInvoer, VoerpartijHoudtElkVeldBijKopieEnVerplaatsing) {
    // Serves only as a base address: the walk below turns each field's address into an offset that
    // holds for any other batch.
    const RecVoorraadPartij leeg;
    struct TVeld {
        std::string naam;
        std::size_t plek;
        TVeldSoort soort;
    };
    std::vector<TVeld> velden;
    DoorloopVelden(VeldTabel<RecVoorraadPartij>().Rijen, &leeg, "", [&](const std::string& naam, const TVeldRij& rij,
                                                                          const void* adres) {
        velden.push_back({naam, static_cast<std::size_t>(static_cast<const unsigned char*>(adres) -
                                                          reinterpret_cast<const unsigned char*>(&leeg)),
                          rij.Soort});
    });
    // An assertion, because with too few fields the loop below would pass while testing little. A
    // field added to the batch changes this count.
    ASSERT_EQ(velden.size(), 30u);
    // Writes field v through its offset, so the cast has to match the type behind the kind. The
    // value never equals an empty field, and texts and integers differ per field: w = 3 gives
    // "tekst 3" or 103. Two of them swapped in a copy are noticed; booleans are all true.
    const auto zet = [](RecVoorraadPartij& p, const TVeld& v, int w) {
        unsigned char* a = reinterpret_cast<unsigned char*>(&p) + v.plek;
        switch (v.soort) {
            case TVeldSoort::Tekst: *reinterpret_cast<std::string*>(a) = "tekst " + std::to_string(w); break;
            case TVeldSoort::Geheel: *reinterpret_cast<std::int32_t*>(a) = 100 + w; break;
            case TVeldSoort::Boolean: *reinterpret_cast<bool*>(a) = true; break;
            // A kind without a case fails here, as the field would otherwise stay empty and its
            // test would prove nothing.
            default: FAIL() << v.naam;
        }
    };
    // The move takes a separate copy as its source, so p stays whole as the record to compare
    // with.
    const auto houdt = [](const RecVoorraadPartij& p, const std::string& wat) {
        const RecVoorraadPartij kopie(p);
        EXPECT_TRUE(kopie == p) << "kopie, " << wat;
        RecVoorraadPartij bron(p);
        const RecVoorraadPartij verplaatst(std::move(bron));
        EXPECT_TRUE(verplaatst == p) << "verplaatst, " << wat;
    };
    RecVoorraadPartij vol;
    // Each pass tests a fresh batch with field i alone and adds the same value to vol, which holds
    // all fields after the last pass.
    for (std::size_t i = 0; i < velden.size(); ++i) {
        RecVoorraadPartij p;
        zet(p, velden[i], static_cast<int>(i));
        houdt(p, velden[i].naam);
        zet(vol, velden[i], static_cast<int>(i));
    }
    houdt(vol, "alle velden");
}

TEST(Plannen, LijstBezitDePlannen) {
    VasteKlok klok{2024y / December / 31};
    TPlanLijst plannen;
    TPlan& eerste = NieuwPlan(plannen);
    eerste.PlanNaam = "Actueel";
    // The list holds pointers, so growing it does not move the plans and the reference to the
    // first one stays valid.
    TPlan& tweede = NieuwPlan(plannen);
    ASSERT_EQ(plannen.size(), 2u);
    EXPECT_EQ(plannen[0]->PlanNaam, "Actueel");
    EXPECT_EQ(&tweede, plannen[1].get());
    // 366 can only come from the fixed clock, so the new plan's screen input has been initialised
    // and not just constructed.
    EXPECT_EQ(tweede.Invoer.Dagnummer, 366);
    EXPECT_EQ(tweede.Invoer.XML_Type, xml_nn);
    EXPECT_TRUE(tweede.FactorenSetID.empty());
    EXPECT_TRUE(tweede.FactorenReken == RecFactorenReken{});
    // Compared with the number itself, since the line above would hold for any default.
    EXPECT_FLOAT_EQ(tweede.FactorenReken.VerliesCons, 1.0f);
    EXPECT_FALSE(tweede.PdfMaken);
}

TEST(Plannen, NieuwPlanHeeftDeStandaardwaardenOokOpGebruiktGeheugen) {
    // A new plan is built without zeroing first: every member must start from its own
    // initialiser, whatever the memory held before (a freed plan is the likely neighbour).
    VasteKlok klok{2024y / June / 15};
    auto schoon = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*schoon);
    // Every round dirties a plan, frees it at the end of the inner block and only then builds the
    // next, which may land on the same memory.
    for (int ronde = 0; ronde < 3; ++ronde) {
        {
            std::unique_ptr<TPlan> vuil = MaakPlan();
            vuil->PdfMaken = true;
            vuil->FactorenReken.Grasopname = 7;
            vuil->Invoer.nKoe = 95;
            vuil->Invoer.Navigator_Sub[1].CH4_Pensferm = 3.5f;
            vuil->Invoer.KmToedAkker[15][40] = 1.5f;
        }
        std::unique_ptr<TPlan> plan = MaakPlan();
        EXPECT_TRUE(plan->Invoer == *schoon) << ronde;
        EXPECT_TRUE(plan->FactorenReken == RecFactorenReken{});
        EXPECT_FALSE(plan->PdfMaken);
        EXPECT_TRUE(plan->PlanNaam.empty() && plan->DmpNaam.empty() && plan->FactorenSetID.empty());
    }
}

TEST(Plannen, EenBewaardBlokGeeftEenSchoonPlan) {
    // A freed plan's memory serves the next plan, batches and texts on the heap included.
    VasteKlok klok{2024y / June / 15};
    auto schoon = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*schoon);
    const void* plek = nullptr;
    {
        std::unique_ptr<TPlan> vuil = MaakPlan();
        // A hundred characters do not fit inside the string object, so these texts own heap memory
        // that must be released with the plan.
        vuil->PlanNaam = std::string(100, 'p');
        vuil->Invoer.Omschrijving = std::string(100, 'o');
        vuil->Invoer.VrdAanlegGk[40].Omschr = std::string(100, 'k');
        vuil->Invoer.VrdAanlegGk[40].SoortNr = 3;
        vuil->Invoer.VrdEindMp[15].CH4[3] = "12.5";
        vuil->Invoer.Kunstmesten[40].Aanvoer = "100";
        // Kept for its address only; it must not be read through once the block has ended.
        plek = vuil.get();
    }
    std::unique_ptr<TPlan> plan = MaakPlan();
    // Proves that the memory was really reused. On another block the checks below could pass
    // without testing anything.
    EXPECT_EQ(plan.get(), plek);
    EXPECT_TRUE(plan->Invoer == *schoon);
    EXPECT_TRUE(plan->PlanNaam.empty());

    // A screen input on its own is kept apart from the plans.
    const void* invoerPlek = nullptr;
    {
        auto invoer = std::make_unique<TSchermInvoer>();
        invoer->VrdBeginNt[60].Omschr = std::string(100, 'n');
        invoerPlek = invoer.get();
    }
    auto invoer = std::make_unique<TSchermInvoer>();
    EXPECT_EQ(invoer.get(), invoerPlek);
    // No initialisation took place here, so the comparison is with a default-constructed record
    // and not with schoon.
    EXPECT_TRUE(*invoer == *std::make_unique<TSchermInvoer>());
}

TEST(BewaardeBlokken, HoudtEnkelEenPaarBlokkenVanZijnMaat) {
    TBewaardeBlokken blokken(64);
    std::vector<void*> vrij;
    // All six are taken before one is returned, so they are six different blocks.
    for (int i = 0; i < 6; ++i) vrij.push_back(blokken.Neem(64));
    for (void* p : vrij) blokken.Geef(p, 64);  // the first four kept, the other two freed
    void* ander = blokken.Neem(32);             // another size passes by
    blokken.Geef(ander, 32);
    std::vector<void*> weer;
    // Takes exactly as many as were kept, so each must be one of the first four. The last two
    // pointers in vrij are dangling by now and stay out of the search.
    for (int i = 0; i < 4; ++i) weer.push_back(blokken.Neem(64));
    for (void* p : weer) EXPECT_NE(std::find(vrij.begin(), vrij.begin() + 4, p), vrij.begin() + 4);
    // The blocks belong to the caller after Neem. They are freed directly, as Geef would keep them
    // again.
    for (void* p : weer) ::operator delete(p);
}

}  // namespace
