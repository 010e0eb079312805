/*
 * Renders a widget tree into a vector picture sized in HIMETRIC and stacks such pictures down
 * printer pages. DrukJob drives one job: for each index it calls vul, then vang, then
 * AfdrukTaak::Plaats, and finishes with Einde. An empty capture or a printer error ends the job
 * through Afbreken. AfdrukTaak keeps y_, the next vertical position, and three flags: a new page
 * is owed, the current page holds a picture, and anything at all was painted. Herbegin resets all
 * of these, but not fout_.
 */
#include "output/AfdrukTaak.h"

#include "output/AfdrukRegels.h"
#include "system/Printer.h"
#include "shared/Tekst.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

Afbeelding VangVenster(QWidget& venster, int breedteTwips, int hoogteTwips) {
    Afbeelding afbeelding;
    const QSize pixels = venster.size();
    // An empty result keeps both sizes 0, so Leeg() is true and DrukJob stops with an error.
    if (pixels.isEmpty() || breedteTwips <= 0 || hoogteTwips <= 0)
        return afbeelding;
    {
        QPainter painter(&afbeelding.tekening);
        venster.render(&painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // The bounding rect is in the widget's pixels, while breedte and hoogte are the paper size
    // converted from twips.
    afbeelding.tekening.setBoundingRect(QRect(QPoint(0, 0), pixels));
    afbeelding.breedte = afdruk::Himetric(breedteTwips);
    afbeelding.hoogte = afdruk::Himetric(hoogteTwips);
    return afbeelding;
}

void DrukAfbeeldingAf(sys::PrinterDevice& printer, const Afbeelding& afbeelding, double x,
                      double y, double schaal) {
    // Position and scaled size are rounded to whole units. For example, breedte 10000 at schaal
    // 0.5 paints 5000 wide.
    printer.PaintPicture(afbeelding.tekening, static_cast<int>(std::lround(x)),
                         static_cast<int>(std::lround(y)),
                         static_cast<int>(std::lround(afbeelding.breedte * schaal)),
                         static_cast<int>(std::lround(afbeelding.hoogte * schaal)));
}

AfdrukTaak::AfdrukTaak(sys::PrinterDevice& printer)
    : printer_(printer), y_(afdruk::BeginPositie) {}

bool AfdrukTaak::Controleer() {
    fout_ = printer_.ErrorText();
    return fout_.isEmpty();
}

// With no scale nothing is painted and y_ stays, but the page test still runs on the current
// position.
bool AfdrukTaak::Plaats(const Afbeelding& afbeelding, int x, std::optional<double> schaal,
                        double vensterHoogte) {
    if (schaal) {
        // paginaVol_ was set by an earlier page test, so the page break happens only once there is
        // a picture to put on the new page.
        if (paginaVol_) {
            printer_.NewPage();
            paginaVol_ = false;
            if (!Controleer())
                return false;
        }
        const afdruk::Plek plek =
            afdruk::OpPagina(x, *schaal, afbeelding.breedte, printer_.ScaleWidth());
        DrukAfbeeldingAf(printer_, afbeelding, plek.x, y_, plek.schaal);
        geschilderd_ = true;
        opPagina_ = true;
        if (!Controleer())
            return false;
        y_ += afdruk::Stap(plek.schaal, vensterHoogte);
    }
    if (afdruk::PaginaVol(vensterHoogte, y_, printer_.ScaleHeight())) {
        // The new page itself waits for the next picture.
        paginaVol_ = paginaVol_ || opPagina_;
        opPagina_ = false;
        y_ = afdruk::BeginPositie;
    }
    return true;
}

bool AfdrukTaak::Einde() {
    bool gelukt = true;
    bewarenAfgebroken_ = false;
    if (geschilderd_) {
        gelukt = printer_.EndDoc();
        fout_ = gelukt ? QString() : printer_.ErrorText();
        // EndDoc failing with no error text counts as a cancelled save: it is reported through
        // BewarenAfgebroken and not as an error.
        bewarenAfgebroken_ = !gelukt && fout_.isEmpty();
    } else {
        printer_.KillDoc();
    }
    Herbegin();
    // True after a successful EndDoc, after dropping a job that painted nothing, or after a
    // cancelled save.
    return gelukt || fout_.isEmpty();
}

void AfdrukTaak::Afbreken() {
    printer_.KillDoc();
    Herbegin();
}

void AfdrukTaak::Herbegin() {
    y_ = afdruk::BeginPositie;
    paginaVol_ = false;
    opPagina_ = false;
    geschilderd_ = false;
}

QString DrukJob(sys::PrinterDevice& printer, int aantal, const std::function<void(int)>& vul,
                const std::function<Afbeelding()>& vang, int x, std::optional<double> schaal,
                double vensterHoogte, bool* bewarenAfgebroken) {
    if (bewarenAfgebroken)
        *bewarenAfgebroken = false;
    AfdrukTaak taak(printer);
    for (int i = 0; i < aantal; ++i) {
        vul(i);
        const Afbeelding afbeelding = vang();
        // One empty capture ends the whole job with TaalTekst(14) and discards what was already
        // painted.
        if (afbeelding.Leeg()) {
            taak.Afbreken();
            return TaalTekst(14);
        }
        if (!taak.Plaats(afbeelding, x, schaal, vensterHoogte)) {
            const QString fout = taak.Fout();
            taak.Afbreken();
            return fout;
        }
    }
    const bool klaar = taak.Einde();
    if (bewarenAfgebroken)
        *bewarenAfgebroken = taak.BewarenAfgebroken();
    // Einde has already reset the task, but fout_ survives Herbegin, so the error text is still
    // there.
    return klaar ? QString() : taak.Fout();
}
