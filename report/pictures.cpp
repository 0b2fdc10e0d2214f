#include "report/pictures.h"

#include <cairo.h>

#include "model/calc_output.h"
#include "model/error.h"
#include "model/fixed_array.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/report_choice.h"
#include "report/cairo_canvas.h"
#include "report/report.h"

namespace tolvane {

std::string BeeldenMap() { return ProgrammaBestand("Images/"); }

TBeeld LeesBeeld(const std::string& pad) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(pad.c_str());
    const cairo_status_t status = cairo_surface_status(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw EInOutFout("Afbeelding \"" + pad + "\" kan niet worden gelezen: " + cairo_status_to_string(status));
    }
    cairo_surface_flush(s);
    TBeeld beeld;
    beeld.Breedte = cairo_image_surface_get_width(s);
    beeld.Hoogte = cairo_image_surface_get_height(s);
    const cairo_format_t formaat = cairo_image_surface_get_format(s);
    const int stap = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    beeld.Pixels.reserve(static_cast<std::size_t>(beeld.Breedte) * static_cast<std::size_t>(beeld.Hoogte));
    for (int r = 0; r < beeld.Hoogte; ++r) {
        const auto* rij = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stap);
        for (int k = 0; k < beeld.Breedte; ++k) {
            std::uint32_t p = rij[k];
            if (formaat != CAIRO_FORMAT_ARGB32) {
                p |= 0xFF000000u;
            } else {
                // cairo keeps alpha premultiplied; the picture keeps it straight.
                const std::uint32_t a = p >> 24;
                if (a == 0) {
                    p = 0;
                } else if (a != 255) {
                    auto deel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                    p = (a << 24) | (deel((p >> 16) & 0xFF) << 16) | (deel((p >> 8) & 0xFF) << 8) | deel(p & 0xFF);
                }
            }
            beeld.Pixels.push_back(p);
        }
    }
    cairo_surface_destroy(s);
    return beeld;
}

namespace {

using ars2 = decltype(TRekenUitvoer::KringMinerAanVee);

// A flow box of a figure: its place in pixels, the flow's colour and the output field.
struct TFiguurWaarde {
    int X, Y;
    TKleur Kleur;
    ars2 TRekenUitvoer::*Veld;
};

constexpr TKleur kAanvoer = 0xFFFF00, kVerlies = 0x0045FF, kAfvoer = 0xE97AEE, kIntern = 0x808000,
                 kSter = 0xC0DCC0, kKnopVlak = 0xF0F0F0;

using U = TRekenUitvoer;
const TFiguurWaarde kFiguur1[] = {
    {150, 102, kAanvoer, &U::KringMinerAanVee}, {150, 204, kAanvoer, &U::KringMinerAanGew},
    {150, 320, kAanvoer, &U::KringMinerAanBod}, {358, 424, kVerlies, &U::KringMinerAfvBod},
    {531, 424, kVerlies, &U::KringMinerAfvNOV}, {734, 136, kAfvoer, &U::KringMinerAfvVee},
    {734, 288, kAfvoer, &U::KringMinerAfvMst},  {326, 136, kIntern, &U::KringMinerGewVee},
    {566, 136, kIntern, &U::KringMinerVeeMst},  {574, 296, kIntern, &U::KringMinerMstBod},
    {318, 304, kIntern, &U::KringMinerBodGew},  {506, 224, kIntern, &U::KringMinerVeeBod},
    {414, 224, kIntern, &U::KringMinerGewBod},  {603, 416, kVerlies, &U::KringMinerAfvN2O},
    {683, 408, kVerlies, &U::KringMinerAfvNH3},
};
const TFiguurWaarde kFiguur2[] = {
    {150, 98, kAanvoer, &U::KringMinerAanVee},  {150, 202, kAanvoer, &U::KringMinerAanGew},
    {150, 320, kAanvoer, &U::KringMinerAanBod}, {358, 422, kVerlies, &U::KringMinerAfvBod},
    {734, 136, kAfvoer, &U::KringMinerAfvVee},  {734, 288, kAfvoer, &U::KringMinerAfvMst},
    {326, 136, kIntern, &U::KringMinerGewVee},  {566, 136, kIntern, &U::KringMinerVeeMst},
    {574, 296, kIntern, &U::KringMinerMstBod},  {318, 304, kIntern, &U::KringMinerBodGew},
    {506, 224, kIntern, &U::KringMinerVeeBod},  {414, 224, kIntern, &U::KringMinerGewBod},
};

constexpr int kTwipsPerPixel = 15;
constexpr const char* kVoetnoot =
    "* Deze post bevat voederverliezen (1e getal)en strooisel (2e getal). Stroosiel is alleen onderdeel van de "
    "stroom Mest naar Bodem.";

void ZetFont(TCanvas& c, int punten) {
    c.Font = TLettertype{};
    c.Font.Naam = "Tahoma";
    c.Font.Grootte = punten;
}

// A value centred on its place, measured in the figure's font.
void SchrijfFigWaarde(TCanvas& c, int x, int y, std::string_view tekst, TKleur kleur) {
    ZetFont(c, 9);
    c.Brush = TKwast{kleur, TStijl::Vol};
    const int links = x * kTwipsPerPixel - static_cast<int>(Round(c.TextWidth(tekst) / 2.0)) - 5 * kTwipsPerPixel;
    c.TextOut(links, (y - 1) * kTwipsPerPixel, tekst);
}

void SchrijfFigTekst(TCanvas& c, int x, int y, std::string_view tekst, TKleur kleur) {
    ZetFont(c, 8);
    c.Brush = TKwast{kleur, TStijl::Vol};
    c.TextOut(x * kTwipsPerPixel, y * kTwipsPerPixel, tekst);
}

}  // namespace

void SchrijfFiguurWaarden(TCanvas& canvas, int figuur, const TRekenUitvoer& uitvoer, int hoogte) {
    const int element = figuur == 1 ? 1 : 2;
    auto schrijf = [&](std::span<const TFiguurWaarde> waarden) {
        for (const TFiguurWaarde& w : waarden) SchrijfFigWaarde(canvas, w.X, w.Y, (uitvoer.*w.Veld)[element], w.Kleur);
    };
    if (figuur == 1)
        schrijf(kFiguur1);
    else
        schrijf(kFiguur2);
    SchrijfFigTekst(canvas, 474, 222, "*", kSter);
    SchrijfFigTekst(canvas, 2, hoogte - 18, kVoetnoot, kKnopVlak);
}

void TObjRapport::InitLogosExe(TProgramma aProg, TRelease aRelease, TMeldingen* meldingen) {
    auto laad = [&](TBeeld& doel, const char* naam) { doel = LaadBeeld(naam, meldingen); };
    switch (aProg) {
        case prog_vum:
            laad(FImageKring, "ImgVUM.png");
            laad(FImageVosk, "ImgVosk.png");
            laad(FImageJv, "ImgJv.png");
            laad(FImagePelmik, "ImgPelmik.png");
            laad(FImageEU, "ImgEU.png");
            if (aRelease == vum_veenweid) laad(FImageVeen, "ImgVeen.png");
            break;
        case prog_zuz:
            if (aRelease == zuz_jongvee) {
                laad(FImageJv, "ImgJv.png");
                laad(FImagePelmik, "ImgPelmik.png");
                laad(FImageEU, "ImgEU.png");
            } else {
                laad(FImageVosk, "ImgVosk.png");
            }
            break;
        case prog_qf: laad(FImageMarv, "ImgQF.png"); break;
        case prog_ontw: break;
    }
}

bool TObjRapport::FiguurGevraagd(const TRapportage& aRapportage) {
    return aRapportage.AlleRapporten() || (aRapportage.RapportKeuzeNr() >= 2 && aRapportage.RapportKeuzeNr() <= 5) ||
           aRapportage.RapportBed[4];
}

void TObjRapport::InitFiguren(const TRapportage& aRapportage, const TRekenUitvoer& aRekenUitvoer,
                              TMeldingen* meldingen) {
    if (!FiguurGevraagd(aRapportage)) return;
    auto schilder = [&](TBeeld& doel, const char* naam, int figuur) {
        const TBeeld leeg = LaadBeeld(naam, meldingen);
        if (leeg.Leeg()) {
            doel = TBeeld{};
            return;
        }
        const int w = leeg.Breedte * kTwipsPerPixel, h = leeg.Hoogte * kTwipsPerPixel;
        TBeeld geschilderd;
        auto canvas = TCairoCanvas::Beeld(geschilderd, w, h, 1440.0 / kTwipsPerPixel);
        canvas->BeginDocument(naam);
        canvas->StretchDraw(0, 0, w, h, leeg, std::nullopt);
        SchrijfFiguurWaarden(*canvas, figuur, aRekenUitvoer, leeg.Hoogte);
        canvas->EindDocument();
        doel = std::move(geschilderd);
    };
    schilder(FImageFigVum1, "FigKring1.png", 1);
    schilder(FImageFigVum2, "FigKring2.png", 2);
}

TBeeld TObjRapport::LaadBeeld(const char* naam, TMeldingen* meldingen) const {
    const std::string pad = (FBeeldenMap.empty() ? BeeldenMap() : FBeeldenMap) + naam;
    if (auto gelezen = FGelezen.find(pad); gelezen != FGelezen.end()) return gelezen->second;
    try {
        return FGelezen.emplace(pad, LeesBeeld(pad)).first->second;
    } catch (const std::exception& e) {
        // A missing picture leaves its place empty; the report is drawn all the same.
        if (meldingen) meldingen->push_back(e.what());
        return TBeeld{};
    }
}

}  // namespace tolvane
