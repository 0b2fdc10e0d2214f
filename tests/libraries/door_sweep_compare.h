#pragma once
// What the door sweep compares of two doors' answers to one farm: the output document field by
// field, the dump tables row by row and column by column (naaminv included), the signal list
// line by line. A difference names what differs in a form a table of known differences can
// match: "uitvoer PLAN/MESTCHECK/...", "dmp3 kolom", "sgn", with the values of both doors.

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane::deurtest {

namespace fs = std::filesystem;

inline std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> r;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        r.push_back(regel);
    }
    return r;
}

// Dates and times of a run, which no two runs share ("7-3-2026 09:05:03", "09:05"), and the
// program's version as each door names itself ("Drelmo 2026.05"). By hand, not by a regular
// expression: it runs over every field of every document.
inline std::string ZonderKlok(const std::string& t) {
    const auto cijfer = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    const auto cijfers = [&](std::size_t i) {
        std::size_t n = 0;
        while (cijfer(i + n)) ++n;
        return n;
    };
    std::string uit;
    std::size_t i = 0;
    while (i < t.size()) {
        if (cijfer(i) && (i == 0 || !cijfer(i - 1))) {
            const std::size_t a = cijfers(i);
            const char s1 = i + a < t.size() ? t[i + a] : 0;
            // A date: d-m-y or y/m/d.
            if ((s1 == '-' || s1 == '/') && a <= 4) {
                const std::size_t b = cijfers(i + a + 1);
                if (b >= 1 && b <= 2 && i + a + 1 + b < t.size() && t[i + a + 1 + b] == s1) {
                    const std::size_t c = cijfers(i + a + 2 + b);
                    if (c >= 1 && c <= 4) {
                        std::size_t e = i + a + 2 + b + c;
                        if (e + 1 < t.size() && (t[e] == ' ' || t[e] == 'T') && cijfer(e + 1)) {
                            const std::size_t u = cijfers(e + 1);
                            if (u <= 2 && e + 1 + u < t.size() && t[e + 1 + u] == ':') {
                                e += 2 + u;
                                while (e < t.size() && (cijfer(e) || t[e] == ':')) ++e;
                            }
                        }
                        uit += "<klok>";
                        i = e;
                        continue;
                    }
                }
            }
            // A time: h:mm or h:mm:ss.
            if (s1 == ':' && a <= 2 && cijfers(i + a + 1) == 2) {
                std::size_t e = i + a + 3;
                if (e < t.size() && t[e] == ':' && cijfers(e + 1) == 2) e += 3;
                uit += "<klok>";
                i = e;
                continue;
            }
            uit.append(t, i, a);
            i += a;
            continue;
        }
        uit += t[i++];
    }
    return uit;
}

inline std::string ZonderVersie(std::string t) {
    for (const char* p : {"Tolvane 20", "Drelmo 20", "Saltek 20", "Fenrow 20"})
        for (std::size_t i = t.find(p); i != std::string::npos; i = t.find(p, i + 1)) {
            const std::size_t n = std::char_traits<char>::length(p) - 3;
            t.replace(i, n, "<programma>");
        }
    return t;
}

// One difference between a door and the main job for one farm.
struct TVerschil {
    std::string Wat;     // "uitvoer PLAN/KENGETALLEN/...", "dmp1 naaminv", "sgn", "melding", "resultaat"
    std::string Detail;  // the door's value against the main job's
};

// The KvK number of each of a document's current years, in document order: every plan but the
// history years an Ombrisk document holds beside its own (historie_nr 1 or 2), which the run
// calculates as that year's history, never as a plan of their own.
inline std::vector<std::string> HuidigeKvks(const std::string& tekst) {
    std::vector<std::string> uit;
    pugi::xml_document doc;
    if (!doc.load_buffer(tekst.data(), tekst.size())) return uit;
    for (const pugi::xpath_node& n : doc.select_nodes("//kvk_nummer"))
        if (n.node().parent().child("historie_nr").text().as_int(0) == 0) uit.push_back(n.node().text().get());
    return uit;
}

// --- output documents ---------------------------------------------------------------------------

struct TVeldenDocument {
    std::map<std::string, std::string> Velden;  // path with sibling numbers -> text
    std::vector<std::string> Meldingen;         // MESSAGES and LOGGEN, as written
    bool Gelezen = false;
};

inline void Plat(const pugi::xml_node& n, std::string& pad, TVeldenDocument& d,
                 std::vector<std::pair<std::string, std::string>>& velden) {
    // Children named alike are numbered; a name seen once is not.
    std::map<std::string_view, int> aantal, nummer;
    bool kinderen = false;
    for (pugi::xml_node k = n.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element) ++aantal[k.name()], kinderen = true;
    if (!kinderen) {
        if (!pad.empty()) {
            const std::string w = n.text().get();
            velden.emplace_back(pad, w.find_first_of(":/-") == std::string::npos && w.find(" 20") == std::string::npos
                                         ? w
                                         : ZonderVersie(ZonderKlok(w)));
        }
        return;
    }
    for (pugi::xml_node k = n.first_child(); k; k = k.next_sibling()) {
        if (k.type() != pugi::node_element) continue;
        const std::string_view naam = k.name();
        if (naam == "MESSAGES" || naam == "LOGGEN") {
            for (pugi::xml_node m = k.first_child(); m; m = m.next_sibling())
                if (m.type() == pugi::node_element) d.Meldingen.push_back(m.text().get());
            continue;
        }
        const std::size_t lengte = pad.size();
        if (!pad.empty()) pad += '/';
        pad += naam;
        if (aantal[naam] > 1) (pad += '[') += std::to_string(++nummer[naam]) += ']';
        Plat(k, pad, d, velden);
        pad.resize(lengte);
    }
}

inline TVeldenDocument VeldenVanDocument(const std::string& tekst) {
    TVeldenDocument d;
    pugi::xml_document doc;
    if (tekst.empty() || !doc.load_string(tekst.c_str())) return d;
    d.Gelezen = true;
    std::vector<std::pair<std::string, std::string>> velden;
    std::string pad;
    Plat(doc.document_element(), pad, d, velden);
    d.Velden = std::map<std::string, std::string>(std::make_move_iterator(velden.begin()), std::make_move_iterator(velden.end()));
    return d;
}

// A path without its sibling numbers: the field a difference is of.
inline std::string Veldsoort(const std::string& pad) {
    std::string uit;
    for (std::size_t i = 0; i < pad.size(); ++i) {
        if (pad[i] == '[') {
            const std::size_t e = pad.find(']', i);
            if (e != std::string::npos) {
                i = e;
                continue;
            }
        }
        uit += pad[i];
    }
    return uit;
}

// --- a document's plans ---------------------------------------------------------------------

// The plan a field is of, 1 for the only PLAN of a document ("PLAN/..."), k for "PLAN[k]/...";
// 0 for a field outside every plan.
inline int PlanVanVeld(const std::string& pad) {
    if (pad.rfind("PLAN/", 0) == 0) return 1;
    if (pad.rfind("PLAN[", 0) != 0) return 0;
    const std::size_t e = pad.find(']');
    return e == std::string::npos ? 0 : std::stoi(pad.substr(5, e - 5));
}
// The field as it stands in plan `k` of a document of several.
inline std::string VeldInPlan(const std::string& pad, int k) {
    const std::size_t e = pad.find('/');
    return "PLAN[" + std::to_string(k) + "]" + (e == std::string::npos ? std::string() : pad.substr(e));
}
// The plans of a document by number (1, 2, ...), each plan's fields numbered as in a document of
// several, so that a document of one plan meets the first of another's.
inline TVeldenDocument GenummerdePlannen(const TVeldenDocument& d) {
    TVeldenDocument uit = d;
    uit.Velden.clear();
    for (const auto& [pad, w] : d.Velden) {
        const int k = PlanVanVeld(pad);
        uit.Velden[k == 0 ? pad : VeldInPlan(pad, k)] = w;
    }
    return uit;
}
inline std::set<int> PlanNummers(const TVeldenDocument& d) {
    std::set<int> k;
    for (const auto& veld : d.Velden)
        if (const int p = PlanVanVeld(veld.first); p > 0) k.insert(p);
    return k;
}
// The name plan `k` of a numbered document (GenummerdePlannen) carries; empty for none.
inline std::string PlanNaamVan(const TVeldenDocument& genummerd, int k) {
    for (const char* veld : {"PLAN/ALGEMEEN/plannaam", "PLAN/plannaam"})
        if (const auto v = genummerd.Velden.find(VeldInPlan(veld, k)); v != genummerd.Velden.end()) return v->second;
    return {};
}
// A door that writes a document per plan (the window's batch, the main job over native files),
// its documents as one of several plans, numbered as the main job's: each by the main job's plan
// of its name (PLAN/ALGEMEEN/plannaam, or plannaam beside PLAN), one without a name (a refused
// plan writes none) the first number left, in the door's order. What lies outside the plans is
// the first document's.
inline TVeldenDocument PlannenSamen(const std::vector<TVeldenDocument>& docs, const TVeldenDocument& hoofd) {
    const TVeldenDocument h = GenummerdePlannen(hoofd);
    const std::set<int> plannen = PlanNummers(h);
    if (docs.size() == 1 && plannen.size() <= 1) return docs.front();
    std::vector<int> nummer(docs.size(), 0);
    std::set<int> bezet;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const std::string naam = PlanNaamVan(GenummerdePlannen(docs[i]), 1);
        for (const int k : plannen)
            if (!bezet.count(k) && !naam.empty() && PlanNaamVan(h, k) == naam) {
                nummer[i] = k;
                bezet.insert(k);
                break;
            }
    }
    int volgende = 1;
    for (int& k : nummer)
        if (k == 0) {
            while (bezet.count(volgende)) ++volgende;
            bezet.insert(k = volgende);
        }
    TVeldenDocument uit;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const TVeldenDocument& d = docs[i];
        uit.Gelezen = uit.Gelezen || d.Gelezen;
        uit.Meldingen.insert(uit.Meldingen.end(), d.Meldingen.begin(), d.Meldingen.end());
        for (const auto& [pad, w] : d.Velden) {
            const int k = PlanVanVeld(pad);
            if (k == 0 && i == 0) uit.Velden[pad] = w;
            if (k > 0) uit.Velden[VeldInPlan(pad, nummer[i])] = w;
        }
    }
    return uit;
}

// Every field of the two documents, plan by plan; the root's name is left out (each family's
// own). A plan one of them lacks whole is one difference ("plan ontbreekt" or "plan alleen bij
// de deur", naming it), not one for each of its fields.
inline void VergelijkDocumenten(const TVeldenDocument& deurDoc, const TVeldenDocument& hoofdDoc, std::vector<TVerschil>& uit) {
    if (!deurDoc.Gelezen || !hoofdDoc.Gelezen) {
        if (deurDoc.Gelezen != hoofdDoc.Gelezen)
            uit.push_back({"uitvoer document", std::string(deurDoc.Gelezen ? "wel" : "geen") + " document tegen " +
                                                   (hoofdDoc.Gelezen ? "wel" : "geen")});
        return;
    }
    TVeldenDocument deur = deurDoc, hoofd = hoofdDoc;
    const std::set<int> pd = PlanNummers(deur), ph = PlanNummers(hoofd);
    if (pd.size() > 1 || ph.size() > 1) {
        deur = GenummerdePlannen(deur), hoofd = GenummerdePlannen(hoofd);
        for (const int k : ph)
            if (!pd.count(k))
                uit.push_back({"plan ontbreekt", "plan " + std::to_string(k) + " (\"" + PlanNaamVan(hoofd, k) + "\") ontbreekt bij de deur"});
        for (const int k : pd)
            if (!ph.count(k))
                uit.push_back({"plan alleen bij de deur", "plan " + std::to_string(k) + " (\"" + PlanNaamVan(deur, k) + "\")"});
        std::erase_if(deur.Velden, [&](const auto& v) { return !ph.count(PlanVanVeld(v.first)) && PlanVanVeld(v.first) > 0; });
        std::erase_if(hoofd.Velden, [&](const auto& v) { return !pd.count(PlanVanVeld(v.first)) && PlanVanVeld(v.first) > 0; });
    }
    auto d = deur.Velden.begin(), h = hoofd.Velden.begin();
    while (d != deur.Velden.end() || h != hoofd.Velden.end()) {
        if (h == hoofd.Velden.end() || (d != deur.Velden.end() && d->first < h->first)) {
            uit.push_back({"uitvoer " + Veldsoort(d->first), d->first + " = \"" + d->second + "\" alleen bij de deur"});
            ++d;
        } else if (d == deur.Velden.end() || h->first < d->first) {
            uit.push_back({"uitvoer " + Veldsoort(h->first), h->first + " = \"" + h->second + "\" ontbreekt bij de deur"});
            ++h;
        } else {
            if (d->second != h->second)
                uit.push_back({"uitvoer " + Veldsoort(d->first), d->first + ": \"" + d->second + "\" tegen \"" + h->second + "\""});
            ++d, ++h;
        }
    }
}

// --- dump tables ------------------------------------------------------------------------------

struct TDumpTabel {
    std::vector<std::string> Kolommen;
    std::vector<std::vector<std::string>> Rijen;
};

inline std::vector<std::string> DumpVelden(const std::string& r) {
    std::vector<std::string> v;
    std::size_t b = 0;
    for (std::size_t e; (e = r.find('@', b)) != std::string::npos; b = e + 1) v.push_back(r.substr(b, e - b));
    v.push_back(r.substr(b));
    return v;
}

// The six tables of one door (a missing table is empty); each door's tables are added to what
// it wrote before (a window writes a farm's own).
struct TDumpTabellen {
    TDumpTabel Tabel[7];
    // The rows of the farm-years `ander` holds (by key) replaced by its rows.
    void VervangRijen(const TDumpTabellen& ander) {
        for (int i = 1; i <= 6; ++i) {
            std::set<std::string> sleutels;
            for (const auto& r : ander.Tabel[i].Rijen) sleutels.insert(r[0]);
            auto& rijen = Tabel[i].Rijen;
            rijen.erase(std::remove_if(rijen.begin(), rijen.end(), [&](const auto& r) { return sleutels.count(r[0]) > 0; }),
                        rijen.end());
            rijen.insert(rijen.end(), ander.Tabel[i].Rijen.begin(), ander.Tabel[i].Rijen.end());
            if (Tabel[i].Kolommen.empty()) Tabel[i].Kolommen = ander.Tabel[i].Kolommen;
        }
    }
    void Voeg(const fs::path& voorvoegsel) {
        for (int i = 1; i <= 6; ++i) {
            const fs::path pad = voorvoegsel.string() + std::to_string(i);
            if (!fs::exists(pad)) continue;
            bool kop = true;
            for (const std::string& r : Regels(ZonderVersie(ZonderKlok(Lees(pad))))) {
                if (r.empty()) continue;
                if (kop) {
                    if (Tabel[i].Kolommen.empty()) Tabel[i].Kolommen = DumpVelden(r);
                    kop = false;
                    continue;
                }
                Tabel[i].Rijen.push_back(DumpVelden(r));
            }
        }
    }
};

// A column's name, with "#2" after it where the name stood before.
inline std::string KolomNaam(const std::string& naam, std::map<std::string, int>& keer) {
    const int n = ++keer[naam];
    return n == 1 ? naam : naam + "#" + std::to_string(n);
}

// Every door's dump rows by farm-year: the KvK number and year that table 1 gives the row's key,
// so that rows are paired however each door keys them; a table's columns by name.
struct TDumpIndex {
    struct TTabel {
        std::map<std::string, std::size_t> Kolom;                          // column -> place
        std::map<std::string, const std::vector<std::string>*> Rij;        // "kvk|jaar" -> row
    } Tabel[7];
    explicit TDumpIndex(const TDumpTabellen& t) {
        const TDumpTabel& t1 = t.Tabel[1];
        std::size_t kvk = t1.Kolommen.size(), jaar = t1.Kolommen.size();
        for (std::size_t k = 0; k < t1.Kolommen.size(); ++k) {
            if (t1.Kolommen[k] == "kvk_nummer") kvk = k;
            if (t1.Kolommen[k] == "jaartal") jaar = k;
        }
        // A key several farm-years share (farms of one plan name) pairs a table's rows with table
        // 1's in their order where the table has a row for each of them; else its rows belong to
        // no farm-year ("?key#n"): the tables cannot tell them apart.
        std::map<std::string, std::vector<std::string>> jaarVan;
        for (const auto& r : t1.Rijen)
            if (kvk < r.size() && jaar < r.size()) jaarVan[r[0]].push_back(r[kvk] + "|" + r[jaar]);
        for (int i = 1; i <= 6; ++i) {
            // A name that stands twice (table 1 has one) is told apart by its count.
            std::map<std::string, int> keer;
            for (std::size_t k = 0; k < t.Tabel[i].Kolommen.size(); ++k)
                Tabel[i].Kolom.emplace(KolomNaam(t.Tabel[i].Kolommen[k], keer), k);
            std::map<std::string, std::size_t> aantal, gezien;
            for (const auto& r : t.Tabel[i].Rijen) ++aantal[r[0]];
            for (const auto& r : t.Tabel[i].Rijen) {
                const auto p = jaarVan.find(r[0]);
                const std::size_t n = gezien[r[0]]++;
                const bool paart = p != jaarVan.end() && aantal[r[0]] == p->second.size();
                Tabel[i].Rij[paart ? p->second[n] : "?" + r[0] + "#" + std::to_string(n)] = &r;
            }
        }
    }
};

// The rows of the farm with KvK number `kvk`, by table, door against main job: the key
// (naaminv) and every column by name.
inline void VergelijkDumps(const TDumpTabellen& deur, const TDumpIndex& id, const TDumpTabellen& hoofd, const TDumpIndex& ih,
                           const std::string& kvk, std::vector<TVerschil>& uit) {
    const std::string voor = kvk + "|";
    for (int i = 1; i <= 6; ++i) {
        const std::string tabel = "dmp" + std::to_string(i);
        const TDumpTabel &d = deur.Tabel[i], &h = hoofd.Tabel[i];
        const auto& rd = id.Tabel[i].Rij;
        const auto& rh = ih.Tabel[i].Rij;
        bool inH = false, inD = false;
        for (auto p = rh.lower_bound(voor); p != rh.end() && p->first.rfind(voor, 0) == 0; ++p) {
            inH = true;
            if (!rd.count(p->first)) uit.push_back({tabel + " rij", "rij " + p->first + " (" + (*p->second)[0] + ") ontbreekt bij de deur"});
        }
        for (auto p = rd.lower_bound(voor); p != rd.end() && p->first.rfind(voor, 0) == 0; ++p) {
            inD = true;
            if (!rh.count(p->first)) uit.push_back({tabel + " rij", "rij " + p->first + " (" + (*p->second)[0] + ") alleen bij de deur"});
        }
        // Columns are told where both doors wrote rows of the farm.
        if (!inH || !inD) continue;
        std::vector<std::string> namenH, namenD;
        std::map<std::string, int> keerH, keerD;
        for (const std::string& k : h.Kolommen) namenH.push_back(KolomNaam(k, keerH));
        for (const std::string& k : d.Kolommen) namenD.push_back(KolomNaam(k, keerD));
        for (const std::string& k : namenH)
            if (!id.Tabel[i].Kolom.count(k)) uit.push_back({tabel + " " + k, "kolom ontbreekt bij de deur"});
        for (const std::string& k : namenD)
            if (!ih.Tabel[i].Kolom.count(k)) uit.push_back({tabel + " " + k, "kolom alleen bij de deur"});
        // The main job's columns with the door's place of each.
        std::vector<std::pair<std::size_t, std::size_t>> plaats;
        for (std::size_t kh = 0; kh < namenH.size(); ++kh)
            if (const auto p = id.Tabel[i].Kolom.find(namenH[kh]); p != id.Tabel[i].Kolom.end()) plaats.push_back({kh, p->second});
        for (auto p = rh.lower_bound(voor); p != rh.end() && p->first.rfind(voor, 0) == 0; ++p) {
            const auto q = rd.find(p->first);
            if (q == rd.end()) continue;
            const std::vector<std::string>&a = *q->second, &b = *p->second;
            for (const auto& [kh, kd] : plaats) {
                const std::string& va = kd < a.size() ? a[kd] : "-";
                const std::string& vb = kh < b.size() ? b[kh] : "-";
                if (va != vb) uit.push_back({tabel + " " + namenH[kh], p->first + ": \"" + va + "\" tegen \"" + vb + "\""});
            }
        }
    }
}

// --- signal lists -----------------------------------------------------------------------------

// A signal list by plan, in the list's order: each block under the line that names the plan's
// file, with that file's stem (two farms of one plan name may have one stem) and the plan's number
// where the line gives it: a document's second current year on is headed "<file> (plan N)".
struct TSignaalBlok {
    std::string Stam;
    int Plan = 1;
    std::vector<std::string> Regels;
};
inline std::vector<TSignaalBlok> SignaalBlokken(const std::string& tekst) {
    std::vector<TSignaalBlok> blokken;
    for (const std::string& r : Regels(tekst)) {
        if (r.empty()) continue;
        if (r[0] != '\t') {
            TSignaalBlok blok{r, 1, {}};
            std::string& stam = blok.Stam;
            if (const std::size_t p = stam.rfind(" (plan "); p != std::string::npos && stam.back() == ')') {
                const std::string nr = stam.substr(p + 7, stam.size() - p - 8);
                if (!nr.empty() && nr.find_first_not_of("0123456789") == std::string::npos) {
                    blok.Plan = std::stoi(nr);
                    stam.resize(p);
                }
            }
            if (const std::size_t s = stam.find_last_of("/\\"); s != std::string::npos) stam = stam.substr(s + 1);
            if (const std::size_t p = stam.rfind('.'); p != std::string::npos) stam = stam.substr(0, p);
            blokken.push_back(std::move(blok));
            continue;
        }
        if (!blokken.empty()) blokken.back().Regels.push_back(r);
    }
    return blokken;
}

inline void VergelijkSignalen(const std::vector<std::string>& deur, const std::vector<std::string>& hoofd,
                              std::vector<TVerschil>& uit) {
    for (std::size_t i = 0; i < std::max(deur.size(), hoofd.size()); ++i) {
        const std::string a = i < deur.size() ? deur[i] : "-", b = i < hoofd.size() ? hoofd[i] : "-";
        if (a != b) uit.push_back({"sgn", "regel " + std::to_string(i + 1) + ": \"" + a + "\" tegen \"" + b + "\""});
    }
}

}  // namespace tolvane::deurtest
