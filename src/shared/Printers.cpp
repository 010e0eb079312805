/*
 * Lets the user pick a printer and set its copies, orientation and paper size through the
 * platform's print dialog, with captions taken from the language table. ToonPrinterDialoog fills a
 * request from the current printer's settings and shows it. On OK it writes the choices back: the
 * printer first, then copies, orientation and paper size on the device asked for after that
 * selection. A cancel is passed back to the caller through the form's tag.
 */
#include "shared/Printers.h"

#include "platform/Form.h"
#include "system/Printer.h"
#include "platform/prompts/Prompt.h"
#include "shared/Tekst.h"

namespace {

// Texts of the print dialog's captions.
constexpr int kTitel = 72, kPrinter = 73, kAantal = 74, kStand = 75, kStaand = 76,
              kLiggend = 77, kPapier = 78;

// Paper sizes go to the dialog and come back as Qt's names, so an id is found again by comparing
// names.
QString PapierNaam(QPageSize::PageSizeId id) { return QPageSize::name(id); }

}  // namespace

// Switches printers only when a name in the system list equals `naam` exactly, case included.
bool KiesPrinter(const QString& naam) {
    const QStringList namen = sys::PrinterNames();
    for (int TellerI = 0; TellerI < namen.size(); ++TellerI) {
        if (namen.at(TellerI) == naam) {
            sys::SetCurrentPrinter(naam);
            break;
        }
    }
    return false;
}

void ToonPrinterDialoog(platform::Form& frm, long vlaggen) {
    Q_UNUSED(vlaggen);
    sys::PrinterDevice& huidig = sys::Printer();
    platform::PrintDialogRequest vraag;
    vraag.title = TaalTekst(kTitel);
    vraag.printers = sys::PrinterNames();
    vraag.printer = sys::CurrentPrinterName();
    vraag.copies = huidig.Copies();
    vraag.landscape = huidig.PageOrientation() == sys::PrinterDevice::Orientation::Landscape;
    const QList<QPageSize::PageSizeId> papier = sys::OfferedPaperSizes();
    for (QPageSize::PageSizeId id : papier)
        vraag.paperSizes << PapierNaam(id);
    vraag.paperSize = PapierNaam(huidig.PaperSize());
    // The current size is added when the system does not offer it, so the dialog can still show
    // what is set.
    if (!vraag.paperSizes.contains(vraag.paperSize))
        vraag.paperSizes << vraag.paperSize;
    vraag.captionPrinter = TaalTekst(kPrinter);
    vraag.captionCopies = TaalTekst(kAantal);
    vraag.captionOrientation = TaalTekst(kStand);
    vraag.captionPortrait = TaalTekst(kStaand);
    vraag.captionLandscape = TaalTekst(kLiggend);
    vraag.captionPaper = TaalTekst(kPapier);
    vraag.captionOk = platform::PromptButtonCaptions().ok;
    vraag.captionCancel = platform::PromptButtonCaptions().cancel;
    const QPageSize::PageSizeId oudPapier = huidig.PaperSize();

    // Cancel leaves the printer untouched and sets the tag to "1". An OK clears only a "1" left by
    // an earlier cancel.
    if (!platform::PrintDialog(vraag)) {
        frm.SetTag("1");
        return;
    }
    if (frm.Tag() == "1")
        frm.SetTag("");

    // The chosen name is compared without regard to case; when several
    // printers match, the last one wins.
    if (vraag.printer != sys::CurrentPrinterName()) {
        QString gekozen;
        for (const QString& naam : sys::PrinterNames())
            if (naam.toUpper() == vraag.printer.toUpper())
                gekozen = naam;
        if (!gekozen.isEmpty())
            sys::SetCurrentPrinter(gekozen);
    }
    sys::PrinterDevice& printer = sys::Printer();
    printer.SetCopies(vraag.copies);
    printer.SetPageOrientation(vraag.landscape ? sys::PrinterDevice::Orientation::Landscape
                                               : sys::PrinterDevice::Orientation::Portrait);
    // A name that matches none of the offered sizes keeps the size from before the dialog. This
    // includes the current size added above. When several sizes match, the last one wins.
    QPageSize::PageSizeId id = oudPapier;
    for (QPageSize::PageSizeId p : papier)
        if (PapierNaam(p) == vraag.paperSize)
            id = p;
    printer.SetPaperSize(id);
}
