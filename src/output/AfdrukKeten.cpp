/*
 * Shared steps for the print windows: they size, whiten and centre a layout window, choose the
 * printer, apply the spacing setting and collect the deal settings into a context. They also
 * capture the filled window as a picture. DrukAfdrukJob names the document on the shared printer
 * and passes the fill and capture callbacks to DrukJob; for a named document, a cancelled save
 * becomes an error text. The games come from a function registered with ZetSpellenBron and read by
 * SpellenVanHoofdvenster. AfdrukAfsluiter's destructor unloads its window and the background
 * window, so a run that returns early still closes both.
 */
#include "output/AfdrukKeten.h"

#include "deal/GeverKwetsbaar.h"
#include "output/frmVeldom08.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "system/Printer.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "settings/PrinterInstellingen.h"
#include "shared/Ini.h"
#include "shared/Instellingen.h"
#include "shared/Printers.h"
#include "shared/Scherm.h"
#include "shared/Tekst.h"


int LeesPrintRichting() { return LeesPrinterInstellingen().richting; }

// Width and Height include the frame, while ScaleWidth and ScaleHeight are only the client area,
// so adding their difference gives a client area of exactly breedte by hoogte. For example, a 9000
// client with a 120-twip frame gives Width 9120.
void MaakAfdrukVenster(platform::Form& venster, int breedte, int hoogte) {
    venster.SetBorderStyle(platform::vbFixedSingle);
    venster.SetBackColor(platform::vbWhite);
    venster.SetWidth(breedte + (venster.Width() - venster.ScaleWidth()));
    venster.SetHeight(hoogte + (venster.Height() - venster.ScaleHeight()));
}

template <class Vlak>
void WitVlak(Vlak& vlak, int left, int top, int width, int height) {
    vlak.Move(left, top, width, height);
    vlak.SetBorderStyle(0);
    vlak.SetBackColor(platform::vbWhite);
}
// The template is defined only in this file, so PictureBox and TextBox are the only types other
// files can use it with.
template void WitVlak(platform::PictureBox&, int, int, int, int);
template void WitVlak(platform::TextBox&, int, int, int, int);

void CentreerVenster(platform::Form& venster) {
    venster.SetLeft((platform::Screen().Width() - venster.Width()) / 2);
    venster.SetTop((platform::Screen().Height() - venster.Height()) / 2);
}

void SluitBijEsc(platform::Form& venster, int KeyCode) {
    if (KeyCode == platform::vbKeyEscape)
        platform::Unload(venster);
}

// Selects the PDF printer and shows the printer dialog for the window. It returns false when the
// dialog left Tag "1" on the window, and the caller then stops its run.
bool KiesEnVraagPrinter(platform::Form& venster) {
    KiesPrinter(PdfPrinter);
    ToonPrinterDialoog(venster, 0x100004);
    return venster.Tag() != QLatin1String("1");
}

// Tussenruimte is shared state, and the window grows by that many TussenruimteStap steps, so every
// captured picture is taller by the same amount.
void MaakTussenruimte(platform::Form& venster) {
    Tussenruimte = LeesPrinterInstellingen().tussenruimte;
    venster.SetHeight(venster.Height() + Tussenruimte * afdruk::TussenruimteStap);
}

// Index i is 4*hand+suit, so i%4 is the suit. Each call lifts every box another 30 twips, so it
// belongs once per print run on a window designed 30 twips low.
void BereidHoldingsVoor(platform::ControlArray<platform::TextBox>& txtInvoer, qint64 rood) {
    for (int i = 0; i < 16; ++i) {
        platform::TextBox& box = txtInvoer[i];
        box.SetTop(box.Top() - 30);
        box.SetFontSize(16);
        box.SetForeColor(afdruk::RodeKleur(i % 4) ? rood : platform::vbBlack);
    }
}

afdruk::AfdrukContext HuidigeContext() {
    afdruk::AfdrukContext c;
    c.tekst = [](int n) { return TaalTekst(n); };
    c.tien = Tien;
    c.nederlands = TaalNummer != 11;
    // An empty stored series falls back to a freshly built one. nederlands is false only for
    // TaalNummer 11.
    c.geverReeks = GeverReeks.isEmpty() ? BouwGeverReeks() : GeverReeks;
    c.kwetsbaarReeks = KwetsbaarReeks.isEmpty() ? BouwKwetsbaarReeks() : KwetsbaarReeks;
    return c;
}

namespace {
std::function<QStringList()>& SpellenBron() {
    // A function-local static exists before its first use, whatever order static objects are
    // initialised in.
    static std::function<QStringList()> bron;
    return bron;
}
}  // namespace

void ZetSpellenBron(std::function<QStringList()> bron) { SpellenBron() = std::move(bron); }

// Without a registered source the run gets an empty list and prints nothing.
QStringList SpellenVanHoofdvenster() { return SpellenBron() ? SpellenBron()() : QStringList(); }

Afbeelding VangFormulier(platform::Form& venster) {
    venster.Refresh();
    return VangVenster(*venster.widget(), venster.ScaleWidth(), venster.ScaleHeight());
}

// Focus goes to the given control before the capture. The picture is also set on picSpel, which
// frmVeldom16 keeps hidden.
Afbeelding VangAfdrukVenster(platform::Form& venster, platform::Control& focus,
                             platform::PictureBox& picSpel) {
    ZetFocus(venster, focus);
    Afbeelding afbeelding = VangFormulier(venster);
    picSpel.SetPicture(afbeelding.tekening);
    return afbeelding;
}

// Returns "" on success. For a named document whose save was cancelled, it returns TaalTekst(395)
// with every '~' replaced by the name. With an empty name, that cancel stays silent.
QString DrukAfdrukJob(platform::Form& venster, const QString& documentNaam, int aantal,
                      const std::function<void(int)>& vul, const std::function<Afbeelding()>& vang,
                      int x, std::optional<double> schaal) {
    sys::PrinterDevice& printer = sys::Printer();
    printer.SetDocumentName(documentNaam);
    bool afgebroken = false;
    const QString fout = DrukJob(printer, aantal, vul, vang, x, schaal, venster.ScaleHeight(), &afgebroken);
    // A named job is one of the PDFs of a run (one per seat). Skipping it
    // silently would leave an older file of that name to be mailed as this
    // week's, so the run stops and says which one was not written.
    if (fout.isEmpty() && afgebroken && !documentNaam.isEmpty())
        return MetRegels(TaalTekst(395)).replace(QLatin1Char('~'), documentNaam);
    return fout;
}

void MeldAfdrukFout(platform::Form& venster, const QString& fout) {
    platform::MsgBox(fout, platform::vbExclamation, venster.Caption());
}

void SluitAfdrukAchtergrond() {
    if (frmVeldom08_IsLoaded())
        platform::Unload(frmVeldom08());
}

// Runs at every exit of the scope that owns it, including early returns after a cancelled printer
// dialog.
AfdrukAfsluiter::~AfdrukAfsluiter() {
    if (venster_.IsLoaded())
        platform::Unload(venster_);
    SluitAfdrukAchtergrond();
}
