#pragma once
// A young-stock farm with its two earlier years, as documents the doors read: the example
// rearing farm on peat with 64 heifers in stall and herd rows, its years 2025 (current), 2024
// and 2023. A history year can be made one that looks right and that the input checks refuse
// (heifers in the herd unequal to those over the stalls; a negative grass-silage end stock), and
// last year's end stocks can be made this year's begin stocks, so that only the year before last
// differs.

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane::test {

class THistorieBedrijf {
public:
    THistorieBedrijf() {
        std::ifstream in(std::string(TOLVANE_EXAMPLES) + "/veenhoeve_jongvee_veen_schapen.xml", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        doc_ = Vervang(Vervang(s.str(), "<aanwezig>178</aanwezig>", "<aanwezig>64</aanwezig>"), "<npink>178</npink>",
                       "<npink>64</npink>");
        begin_ = doc_.find("  <PLAN>");
        eind_ = doc_.find("</PLAN>") + std::string("</PLAN>\n").size();
    }

    // The plan of `jaar` as history year `nr` (0: the current year), named `naam` (by default
    // "Opfokbedrijf De Veenhoeve <jaar>"), with the kalves a little fewer each year back so that
    // no year's figures are another's.
    std::string Plan(int jaar, int nr, std::string naam = {}) const {
        std::string plan = doc_.substr(begin_, eind_ - begin_);
        const std::string j = std::to_string(jaar);
        if (naam.empty()) naam = "Opfokbedrijf De Veenhoeve " + j;
        plan = Vervang(plan, "<jaartal>2025</jaartal>", "<jaartal>" + j + "</jaartal>");
        plan = Vervang(plan, "<plannaam>Opfokbedrijf De Veenhoeve 2025</plannaam>", "<plannaam>" + naam + "</plannaam>");
        plan = Vervang(plan, "<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(nr) + "</historie_nr>");
        const std::string kalveren = std::to_string(138 - 6 * (2025 - jaar));
        plan = Vervang(plan, "<aanwezig>138</aanwezig>", "<aanwezig>" + kalveren + "</aanwezig>");
        plan = Vervang(plan, "<nkalf>138</nkalf>", "<nkalf>" + kalveren + "</nkalf>");
        return plan;
    }

    // The plan with `pinken` heifers in its herd; its stall rows keep 64.
    static std::string MetPinken(const std::string& plan, int pinken) {
        return Vervang(plan, "<pink>\n          <aanwezig>64</aanwezig>",
                       "<pink>\n          <aanwezig>" + std::to_string(pinken) + "</aanwezig>");
    }
    // The plan with the end stock of its first grass-silage batch at `hoev`.
    static std::string MetKuilEind(const std::string& plan, const std::string& hoev) {
        const auto eind = plan.find("<VRDEIND>");
        return plan.substr(0, eind) + Vervang(plan.substr(eind), "<hoev>124000</hoev>", "<hoev>" + hoev + "</hoev>");
    }
    // The plan whose end stocks are `volgend`'s begin stocks, batch for batch.
    static std::string MetEindAlsBeginVan(const std::string& plan, const std::string& volgend) {
        const auto b0 = volgend.find("<VRDBEGIN>") + std::string("<VRDBEGIN>").size(), b1 = volgend.find("</VRDBEGIN>");
        const auto e0 = plan.find("<VRDEIND>") + std::string("<VRDEIND>").size(), e1 = plan.find("</VRDEIND>");
        return plan.substr(0, e0) + volgend.substr(b0, b1 - b0) + plan.substr(e1);
    }

    // A document of these plans.
    std::string Document(const std::vector<std::string>& plannen) const {
        std::string alle;
        for (const std::string& p : plannen) alle += p;
        return doc_.substr(0, begin_) + alle + doc_.substr(eind_);
    }

    // The document with the current year and its two earlier years held, year 1 with 61 heifers
    // and year 2 with 58 against the 64 of their stall rows: both refused by the checks.
    std::string Geweigerd() const { return Document({Plan(2025, 0), MetPinken(Plan(2024, 1), 61), MetPinken(Plan(2023, 2), 58)}); }
    // The document whose last year has a grass-silage end stock of -12,345 kg; the year before is sound.
    std::string KuilNegatief() const { return Document({Plan(2025, 0), MetKuilEind(Plan(2024, 1), "-12345"), Plan(2023, 2)}); }
    // The document with both earlier years sound.
    std::string Gezond() const { return Document({Plan(2025, 0), Plan(2024, 1), Plan(2023, 2)}); }

    static std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
        const auto p = tekst.find(oud);
        if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
        return tekst;
    }

private:
    std::string doc_;
    std::size_t begin_ = 0, eind_ = 0;
};

}  // namespace tolvane::test
