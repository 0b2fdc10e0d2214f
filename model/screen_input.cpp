#include "model/screen_input.h"

#include <chrono>
#include <memory>
#include <type_traits>

#include "model/kept_blocks.h"
#include "model/numbers.h"
#include "model/process_state.h"

namespace tolvane {

TSchermInvoer::TSchermInvoer() noexcept = default;
TSchermInvoer::TSchermInvoer(const TSchermInvoer&) = default;
TSchermInvoer::TSchermInvoer(TSchermInvoer&&) noexcept = default;
TSchermInvoer& TSchermInvoer::operator=(const TSchermInvoer&) = default;
TSchermInvoer& TSchermInvoer::operator=(TSchermInvoer&&) noexcept = default;
TSchermInvoer::~TSchermInvoer() = default;
bool TSchermInvoer::operator==(const TSchermInvoer&) const = default;

namespace {
constinit TBewaardeBlokken gSchermBlokken(sizeof(TSchermInvoer));
constinit TBewaardeBlokken gPlanBlokken(sizeof(TPlan));
}  // namespace

void* TSchermInvoer::operator new(std::size_t n) { return gSchermBlokken.Neem(n); }
void TSchermInvoer::operator delete(void* p, std::size_t n) noexcept { gSchermBlokken.Geef(p, n); }
void* TPlan::operator new(std::size_t n) { return gPlanBlokken.Neem(n); }
void TPlan::operator delete(void* p, std::size_t n) noexcept { gPlanBlokken.Geef(p, n); }

namespace {

// The defaults on top of a freshly constructed record.
void ZetStandaarden(TSchermInvoer& invoer) {
    invoer.Programma = prog_ontw;
    invoer.Release = rel_ontw;
    invoer.XML_Type = xml_nn;
    invoer.Familie = xml_nn;

    const std::chrono::year_month_day vandaag = Vandaag();
    invoer.Dagnummer = DagVanHetJaar(static_cast<int>(vandaag.year()), static_cast<int>(static_cast<unsigned>(vandaag.month())),
                                     static_cast<int>(static_cast<unsigned>(vandaag.day())));

    invoer.KvkNummer = "00000000";
    invoer.BrsNummer = "0000";
    invoer.UbnNummer[1] = "0000";

    const RecStrooiBest melkvee{100, 0, 0};
    invoer.StrooiBest_Stro = melkvee;
    invoer.StrooiBest_Zaag = melkvee;
    invoer.StrooiBest_Kalk = melkvee;
    invoer.StrooiBest_Over = melkvee;
}

}  // namespace

void InitSchermInvoer(TSchermInvoer& invoer) {
    // A new record in the same place clears every field, batch and navigator row in one go, so
    // nothing of a previous plan stays behind; copying a kept empty record read and wrote half a
    // megabyte text by text.
    static_assert(std::is_nothrow_default_constructible_v<TSchermInvoer>);
    std::destroy_at(&invoer);
    std::construct_at(&invoer);
    ZetStandaarden(invoer);
}

std::unique_ptr<TPlan> MaakPlan() {
    // Every member has its initialiser, so the plan is built once: no zeroing of the half
    // megabyte first (value-initialisation) and no second construction of the fresh record.
    auto plan = std::make_unique_for_overwrite<TPlan>();
    ZetStandaarden(plan->Invoer);
    return plan;
}

std::unique_ptr<TSchermInvoer> MaakSchermInvoer() {
    auto invoer = std::make_unique<TSchermInvoer>();
    ZetStandaarden(*invoer);
    return invoer;
}

TPlan& NieuwPlan(TPlanLijst& lijst) {
    lijst.push_back(MaakPlan());
    return *lijst.back();
}

}  // namespace tolvane
