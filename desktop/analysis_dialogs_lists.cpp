#include "desktop/analysis_dialogs_lists.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <iostream>

#include "desktop/window_view.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "sheets/main_window.h"
#include "sheets/norm_services.h"
#include "sheets/result_run.h"
#include "results/screening.h"

namespace tolvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor Kleur(TKleur k) { return QColor(static_cast<int>((k >> 16) & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>(k & 0xFF)); }

QFont Lettertype(bool vet) {
    QFont f = QApplication::font();
    f.setPointSize(8);
    f.setBold(vet);
    return f;
}

// A heading band in a colour, bold.
QLabel* Kopband(const char* tekst, TKleur kleur, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Kleur(kleur));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(6, 4, 6, 4);
    return l;
}

// The bottom panel: the information button and the close button.
QWidget* Onderpaneel(QDialog* dlg, const char* toelichting) {
    auto* p = new QWidget(dlg);
    auto* h = new QHBoxLayout(p);
    auto* info = new QPushButton("?", p);
    info->setToolTip("Klik voor meer informatie");
    info->setFixedWidth(32);
    auto* ok = new QPushButton("OK", p);
    QObject::connect(info, &QPushButton::clicked, dlg,
                     [toelichting] { TVensterWeergave::Veilig([&] { ToonMelding(toelichting, mtInformation, mbOK); }); });
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::close);
    h->addWidget(info);
    h->addStretch();
    h->addWidget(ok);
    h->addStretch();
    h->addSpacing(32);
    return p;
}

QTableWidget* Lijst(QWidget* ouder, int kolommen) {
    auto* t = new QTableWidget(0, kolommen, ouder);
    t->verticalHeader()->hide();
    t->setShowGrid(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

bool SchrijfPng(QWidget& w, const std::string& map, const char* naam) {
    w.show();
    QApplication::processEvents();
    const std::string pad = (std::filesystem::path(map) / naam).string();
    const bool ok = w.grab().save(Q(pad), "PNG");
    w.hide();
    if (!ok) {
        std::cerr << "tolvane: kan " << pad << " niet schrijven\n";
        return false;
    }
    std::cout << pad << '\n';
    return true;
}

// A grid as the check dialogs draw it: fixed cells in the face colour, every cell filled in its
// colour with its text behind a few blanks.
struct TRooster {
    int kolommen = 0, rijen = 0;
    std::function<int(int)> breedte, hoogte;
    std::function<std::string(int, int)> tekst;
    std::function<TKleur(int, int)> kleur;
    std::function<bool(int, int)> vast;
    int dy = 1;
    const char* blanksVast = " ";
    const char* blanks = "   ";

    int Breedte() const {
        int b = 4;
        for (int k = 0; k < kolommen; ++k) b += breedte(k) + 1;
        return b;
    }
    int Hoogte() const {
        int h = 4;
        for (int r = 0; r < rijen; ++r) h += hoogte(r) + 1;
        return h;
    }
    void Teken(QPainter& p, int x0, int y0) const {
        p.fillRect(x0, y0, Breedte(), Hoogte(), QColor(0xA0, 0xA0, 0xA0));
        int y = y0 + 2;
        for (int r = 0; r < rijen; ++r) {
            int x = x0 + 2;
            const int h = hoogte(r);
            for (int k = 0; k < kolommen; ++k) {
                const int w = breedte(k);
                const QRect cel(x, y, w, h);
                p.fillRect(cel, Kleur(kleur(k, r)));
                const std::string t = tekst(k, r);
                if (!t.empty() && w > 4 && h > 8) {
                    const bool v = vast(k, r);
                    p.setFont(Lettertype(v && r < 2));
                    p.setPen(Qt::black);
                    p.drawText(cel.adjusted(2, dy, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                               Q((v ? blanksVast : blanks) + t));
                }
                x += w + 1;
            }
            y += h + 1;
        }
    }
};

// A read-only edit as a framed box with its text.
void Vak(QPainter& p, const QRect& r, TKleur kleur, const std::string& tekst) {
    p.fillRect(r, Kleur(kleur));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setFont(Lettertype(false));
    p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(tekst));
}

}  // namespace

// A list dialog that lays out its parts again whenever it is shown or resized.
class TSchikkendDialoog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    virtual void Schik() = 0;
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        Schik();
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        Schik();
    }
};

// --- the signal list ----------------------------------------------------------------------------

class TSignaalDialoog : public TSchikkendDialoog {
public:
    TSignaalDialoog(QWidget* ouder, TFrmSignalTonen& model) : TSchikkendDialoog(ouder), m_(model) {
        setWindowTitle(TFrmSignalTonen::Caption);
        setModal(false);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        const char* koppen[2] = {TFrmSignalTonen::KopInvoer, TFrmSignalTonen::KopResultaat};
        const TKleur kleuren[2] = {kleur_geld, TFrmSignalTonen::KleurKopResultaat};
        for (int t = 0; t < 2; ++t) {
            paneel_[t] = new QWidget(this);
            auto* pv = new QVBoxLayout(paneel_[t]);
            pv->setContentsMargins(0, 0, 0, 0);
            pv->setSpacing(0);
            auto* band = new QWidget(paneel_[t]);
            band->setAutoFillBackground(true);
            QPalette pal = band->palette();
            pal.setColor(QPalette::Window, Kleur(kleuren[t]));
            band->setPalette(pal);
            auto* bh = new QHBoxLayout(band);
            bh->addWidget(Kopband(koppen[t], kleuren[t], band));
            auto* groep = new QButtonGroup(band);
            for (int i = 0; i < 3; ++i) {
                rbt_[t][i] = new QRadioButton(band);
                groep->addButton(rbt_[t][i], i);
                bh->addWidget(rbt_[t][i]);
            }
            bh->addStretch();
            QObject::connect(groep, &QButtonGroup::idClicked, this, [this, t](int id) {
                TVensterWeergave::Veilig([&] {
                    m_.RbtTonenClick(static_cast<Tsigntype>(t), id);
                    Vernieuw();
                });
            });
            lijst_[t] = Lijst(paneel_[t], 10);
            QStringList kop;
            for (const char* k : TFrmSignalTonen::Kolommen) kop << k;
            lijst_[t]->setHorizontalHeaderLabels(kop);
            for (int k = 0; k < 10; ++k)
                lijst_[t]->setColumnWidth(k, TFrmSignalTonen::KolomBreedtes[static_cast<std::size_t>(k)]);
            // "Actie" takes what the list view leaves after the other columns.
            lijst_[t]->horizontalHeader()->setStretchLastSection(true);
            lijst_[t]->setColumnWidth(9, TFrmSignalTonen::BreedteActie(TFrmSignalTonen::Breedte - 24));
            QObject::connect(lijst_[t], &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
                if (bezig_ || item->column() != 0) return;
                const int rij = item->row();
                const bool aan = item->checkState() == Qt::Checked;
                TVensterWeergave::Veilig([&] {
                    m_.ZetVink(static_cast<Tsigntype>(t), rij, aan);
                    Vernieuw();
                });
            });
            pv->addWidget(band);
            pv->addWidget(lijst_[t], 1);
            v->addWidget(paneel_[t], t == 0 ? 0 : 1);
        }
        onder_ = Onderpaneel(this, TFrmSignalTonen::Toelichting);
        v->addWidget(onder_);
        resize(TFrmSignalTonen::Breedte, TFrmSignalTonen::Hoogte);
    }

    void Vernieuw() {
        bezig_ = true;
        for (int t = 0; t < 2; ++t) {
            const auto type = static_cast<Tsigntype>(t);
            for (int i = 0; i < 3; ++i) {
                rbt_[t][i]->setText(Q(m_.FilterItems(type)[static_cast<std::size_t>(i)]));
                rbt_[t][i]->setChecked(m_.Filter(type) == i);
            }
            const auto& rijen = m_.Rijen(type);
            QTableWidget* l = lijst_[t];
            const int gekozen = l->currentRow();
            l->setRowCount(static_cast<int>(rijen.size()));
            for (int r = 0; r < static_cast<int>(rijen.size()); ++r) {
                const auto& rij = rijen[static_cast<std::size_t>(r)];
                auto* vink = new QTableWidgetItem();
                vink->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                vink->setCheckState(rij.vink ? Qt::Checked : Qt::Unchecked);
                l->setItem(r, 0, vink);
                for (int k = 0; k < 9; ++k)
                    l->setItem(r, k + 1, new QTableWidgetItem(Q(rij.teksten[static_cast<std::size_t>(k)])));
            }
            if (gekozen >= 0 && gekozen < l->rowCount()) l->selectRow(gekozen);
        }
        bezig_ = false;
    }

private:
    // The upper list takes half of what the bottom panel leaves.
    void Schik() override { paneel_[0]->setFixedHeight(TFrmSignalTonen::HoogteInvoer(height(), onder_->sizeHint().height())); }

    TFrmSignalTonen& m_;
    QWidget* paneel_[2] = {};
    QTableWidget* lijst_[2] = {};
    QRadioButton* rbt_[2][3] = {};
    QWidget* onder_ = nullptr;
    bool bezig_ = false;
};

// --- the screening list -------------------------------------------------------------------------

class TScreeningDialoog : public TSchikkendDialoog {
public:
    TScreeningDialoog(QWidget* ouder, TFrmScreeningTonen& model) : TSchikkendDialoog(ouder), m_(model) {
        setWindowTitle(TFrmScreeningTonen::Caption);
        setModal(false);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        lijst_ = Lijst(this, 6);
        QStringList kop;
        for (const char* k : TFrmScreeningTonen::Kolommen) kop << k;
        lijst_->setHorizontalHeaderLabels(kop);
        for (int k = 0; k < 6; ++k)
            lijst_->setColumnWidth(k, TFrmScreeningTonen::KolomBreedtes[static_cast<std::size_t>(k)]);
        v->addWidget(lijst_, 1);
        v->addWidget(Onderpaneel(this, TFrmScreeningTonen::Toelichting));
        resize(TFrmScreeningTonen::Breedte, TFrmScreeningTonen::Hoogte);
    }
    void Vernieuw() {
        const auto& rijen = m_.Rijen();
        lijst_->setRowCount(static_cast<int>(rijen.size()));
        for (int r = 0; r < static_cast<int>(rijen.size()); ++r)
            for (int k = 0; k < 6; ++k)
                lijst_->setItem(r, k,
                                new QTableWidgetItem(Q(rijen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)])));
    }

private:
    void Schik() override { lijst_->setColumnWidth(0, std::max(100, TFrmScreeningTonen::BreedteOmschrijving(width()))); }

    TFrmScreeningTonen& m_;
    QTableWidget* lijst_ = nullptr;
};

// --- manure check -------------------------------------------------------------------------------

class TCheckMestVenster : public QDialog {
public:
    static constexpr int kGridTop = 32, kVoetRegel = 15;
    TCheckMestVenster(QWidget* ouder, const TFrmCheckMest& model) : QDialog(ouder), m_(model) {
        setWindowTitle(TFrmCheckMest::Caption);
        setModal(true);
        rooster_.kolommen = TFrmCheckMest::Kolommen;
        rooster_.rijen = TFrmCheckMest::Rijen;
        rooster_.breedte = [](int k) { return TFrmCheckMest::KolomBreedtes[static_cast<std::size_t>(k)]; };
        rooster_.hoogte = &TFrmCheckMest::RijHoogte;
        rooster_.tekst = [this](int k, int r) { return m_.Cel(k, r); };
        rooster_.kleur = [this](int k, int r) { return m_.CelKleur(k, r); };
        rooster_.vast = [this](int k, int r) { return m_.Vast(k, r); };
        const int hoogte = kGridTop + TFrmCheckMest::GridHoogte() + 8 + 22 + 8 +
                           static_cast<int>(TFrmCheckMest::Voetnoten.size()) * kVoetRegel + 12;
        setFixedSize(TFrmCheckMest::Breedte(), hoogte);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const int x0 = TFrmCheckMest::Marge + 16;
        QFont titel = Lettertype(true);
        titel.setPointSize(10);
        p.setFont(titel);
        p.drawText(QRect(x0, 6, 600, 20), Qt::AlignLeft | Qt::AlignVCenter, TFrmCheckMest::Titel);
        Vak(p, QRect(x0 + TFrmCheckMest::GridBreedte() - 90, 6, 90, 20), kleur_hemelsblauw, TFrmCheckMest::Legenda);
        rooster_.Teken(p, x0, kGridTop);
        // The processing losses below the digestion, separation and stripping columns.
        const int y = kGridTop + TFrmCheckMest::GridHoogte() + 8;
        const auto& b = TFrmCheckMest::KolomBreedtes;
        for (int i = 0; i < 3; ++i) {
            int s = x0 + 2;
            for (int k = 0; k <= 8 + 3 * i; ++k) s += b[static_cast<std::size_t>(k)];
            const int kolom = 9 + 3 * i;
            p.setPen(Qt::black);
            p.setFont(Lettertype(false));
            // The label ends before its edit when the font is wider than the design's.
            const int vak = s + 9 + 3 * i + b[static_cast<std::size_t>(kolom)];
            const int tekstBreedte = p.fontMetrics().horizontalAdvance("N-verlies (kg)");
            p.drawText(QRect(std::min(s + 15 + 3 * i, vak - 4 - tekstBreedte), y, tekstBreedte, 22),
                       Qt::AlignLeft | Qt::AlignVCenter, "N-verlies (kg)");
            Vak(p, QRect(vak, y, 70, 22),
                m_.EdtVerlKleur[static_cast<std::size_t>(i)], m_.EdtVerl[static_cast<std::size_t>(i)]);
        }
        p.setFont(Lettertype(false));
        int yv = y + 22 + 8;
        for (const char* regel : TFrmCheckMest::Voetnoten) {
            p.drawText(QRect(x0, yv, width() - x0, kVoetRegel), Qt::AlignLeft | Qt::AlignVCenter, regel);
            yv += kVoetRegel;
        }
    }

private:
    const TFrmCheckMest& m_;
    TRooster rooster_;
};

// --- separation check ---------------------------------------------------------------------------

class TCheckScheidenVenster : public QDialog {
public:
    TCheckScheidenVenster(QWidget* ouder, const TFrmCheckScheiden& model) : QDialog(ouder), m_(model) {
        setWindowTitle(TFrmCheckScheiden::Caption);
        setModal(true);
        for (int s = 0; s < 3; ++s) {
            TRooster& r = roosters_[static_cast<std::size_t>(s)];
            r.kolommen = TFrmCheckScheiden::Kolommen;
            r.rijen = TFrmCheckScheiden::Rijen;
            r.breedte = [](int k) { return TFrmCheckScheiden::KolomBreedtes[static_cast<std::size_t>(k)]; };
            r.hoogte = [](int) { return TFrmCheckScheiden::RijHoogte; };
            r.tekst = [this, s](int k, int rij) { return m_.Stromen[static_cast<std::size_t>(s)].Cel(k, rij); };
            r.kleur = [this, s](int k, int rij) { return m_.CelKleur(s, k, rij); };
            r.vast = [](int k, int rij) { return k < 2 || rij < 2; };
            r.dy = 2;
            r.blanks = "      ";
        }
    }
    void Vernieuw() {
        setFixedSize(TFrmCheckScheiden::Breedte(), m_.Hoogte());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const int x0 = TFrmCheckScheiden::Marge + 4;
        int y = 8;
        for (int s = 0; s < 3; ++s) {
            const TFrmCheckScheiden::TStroom& st = m_.Stromen[static_cast<std::size_t>(s)];
            if (!st.zichtbaar) continue;
            QFont titel = Lettertype(true);
            titel.setPointSize(10);
            p.setFont(titel);
            p.setPen(Qt::black);
            p.drawText(QRect(x0, y, 500, 22), Qt::AlignLeft | Qt::AlignVCenter, st.titel);
            Vak(p, QRect(x0 + TFrmCheckScheiden::GridBreedte() - 90, y, 90, 22), kleur_invoer,
                TFrmCheckScheiden::Legenda);
            roosters_[static_cast<std::size_t>(s)].Teken(p, x0, y + 28);
            y += 220;
        }
    }

private:
    const TFrmCheckScheiden& m_;
    std::array<TRooster, 3> roosters_;
};

// --- the window's dialogs -----------------------------------------------------------------------

TAnalyseLijsten::TAnalyseLijsten(QWidget* ouder, THoofdvenster& venster, TExportCommandos& exports,
                                 TRekenDiensten* reken, std::function<const THistorie*()> historie)
    : venster_(venster), exports_(exports), reken_(reken), vensters_(venster, exports, std::move(historie)),
      checkMest_(venster), checkScheiden_(venster), signalen_(new TSignaalDialoog(ouder, vensters_.FrmSignalTonen)),
      screening_(new TScreeningDialoog(ouder, vensters_.FrmScreeningTonen)),
      mestVenster_(new TCheckMestVenster(ouder, checkMest_.Model)),
      scheidenVenster_(new TCheckScheidenVenster(ouder, checkScheiden_.Model)) {
    vensters_.ToonSignalen = [this] {
        signalen_->Vernieuw();
        signalen_->show();
        signalen_->raise();
    };
    vensters_.ToonScreening = [this] {
        screening_->Vernieuw();
        screening_->show();
        screening_->raise();
    };
    checkMest_.BijToon = [this] {
        mestVenster_->update();
        mestVenster_->exec();
    };
    checkScheiden_.BijToon = [this] {
        scheidenVenster_->Vernieuw();
        scheidenVenster_->exec();
    };
    if (reken_) {
        // An open signal list follows every evaluation.
        reken_->BijSignalering = [this] {
            vensters_.UitvoerenSignalering();
            if (signalen_->isVisible()) signalen_->Vernieuw();
        };
        reken_->BijScreening = [this] {
            vensters_.UitvoerenScreening();
            if (screening_->isVisible()) screening_->Vernieuw();
        };
        reken_->BijResetSignalering = [this] {
            vensters_.ResetSignalering();
            if (signalen_->isVisible()) signalen_->Vernieuw();
        };
    }
    TControlModel& m = venster_.Model();
    if (m.Zoek("MitCheckMest")) m.ZetHandler("MitCheckMest", [this] { exports_.MitCheckMestClick(checkMest_); });
    if (m.Zoek("MitCheckScheiden"))
        m.ZetHandler("MitCheckScheiden", [this] { exports_.MitCheckScheidenClick(checkScheiden_); });
}

TAnalyseLijsten::~TAnalyseLijsten() {
    if (reken_) reken_->BijSignalering = reken_->BijResetSignalering = reken_->BijScreening = {};
    TControlModel& m = venster_.Model();
    for (const char* n : {"MitCheckMest", "MitCheckScheiden"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
    // The dialogs show this object's models: they go with it (the parent outlives both).
    delete signalen_;
    delete screening_;
    delete mestVenster_;
    delete scheidenVenster_;
}

int TAnalyseLijsten::Afdrukken(const std::string& document, TNormen& normen, const std::string& map) {
    std::filesystem::create_directories(map);
    int fouten = 0;
    auto naar = [&](QWidget& w, const char* naam) {
        if (!SchrijfPng(w, map, naam)) ++fouten;
    };
    const auto toonSignalen = vensters_.ToonSignalen, toonScreening = vensters_.ToonScreening;
    const auto toonMest = checkMest_.BijToon, toonScheiden = checkScheiden_.BijToon;
    vensters_.ToonSignalen = [&] {
        signalen_->Vernieuw();
        naar(*signalen_, "dialoog_signaleringen.png");
    };
    vensters_.ToonScreening = [&] {
        screening_->Vernieuw();
        naar(*screening_, "dialoog_screening.png");
    };
    checkMest_.BijToon = [&] { naar(*mestVenster_, "dialoog_checkmest.png"); };
    checkScheiden_.BijToon = [&] {
        scheidenVenster_->Vernieuw();
        naar(*scheidenVenster_, "dialoog_checkscheiden.png");
    };
    const TModusInvoer modus = venster_.FModusInvoer;
    venster_.FModusInvoer = invoer_gebruiker;
    try {
        vensters_.BtnSignaleringClick();
        // The screening of the document's plan as the window's full-cycle calculation makes it.
        std::unique_ptr<TBerekendPlan> plan = BerekenDocument(document, normen);
        // Screened as with the window's screening box ticked.
        auto gescreend = std::make_unique<TSchermInvoer>(plan->scherm);
        gescreend->ScreeningAan = true;
        VulScreening(vensters_.ListObjScreen, *gescreend, *plan->invoer, *plan->uitvoer, normen, ProgrammaTekst(),
                     Meldingenlijst());
        vensters_.BtnScreeningClick();
        if (!exports_.MitCheckMestClick(checkMest_)) ++fouten;
        // A plan that separates nothing shows an empty dialog: its grazing-animal slurry is then
        // separated (half of it, 45 % of the dry matter into a thick fraction of 250 kg/ton).
        const TControlModel& m = venster_.Model();
        bool scheidt = false;
        for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"})
            if (const TControl* c = m.Zoek(n); c && c->vink == TVinkStand::aan) scheidt = true;
        if (!scheidt) {
            RecScheiden& s = plan->scherm.ScheidenDmGraas;
            s.jnScheiden = true;
            s.MethodeDik = s.MethodeVol = false;
            s.HoevInPerc = 50;
            s.Rendement = 45;
            s.DikGh0 = 250;
            venster_.InvoerNaarScherm(plan->scherm);
        }
        if (!exports_.MitCheckScheidenClick(checkScheiden_)) ++fouten;
    } catch (const std::exception& e) {
        ToonFout(e.what());
        ++fouten;
    }
    venster_.FModusInvoer = modus;
    vensters_.ToonSignalen = toonSignalen;
    vensters_.ToonScreening = toonScreening;
    checkMest_.BijToon = toonMest;
    checkScheiden_.BijToon = toonScheiden;
    return fouten == 0 ? 0 : 1;
}

}  // namespace tolvane
