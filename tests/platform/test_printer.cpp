// The printer list, KiesPrinter, ToonPrinterDialoog and the print dialog.

#include "platform/Form.h"
#include "platform/prompts/PrintDialog.h"
#include "system/Printer.h"
#include "shared/Printers.h"
#include "shared/Tekst.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using sys::PrinterDevice;

namespace {

// A printer that only keeps its settings.
class SettingsPrinter : public PrinterDevice {
public:
    // Each test builds this device with the long name, so the name it reports is the one that
    // sys::PrinterNames lists beside the PDF printer.
    explicit SettingsPrinter(QString name) : name_(std::move(name)) {}
    QString DeviceName() const override { return name_; }
    // These fixed sizes differ from the 11900 that the real PDF printer reports in
    // realPdfPrinterBehindTheName, so a test can tell which device answered.
    int ScaleWidth() const override { return 11000; }
    int ScaleHeight() const override { return 15000; }
    void PaintPicture(const QPicture&, int, int, int, int) override {}
    void NewPage() override {}
    bool EndDoc() override { return true; }
    void KillDoc() override {}
    QString ErrorText() const override { return {}; }
    // The answer comes from a field, so a test can turn copy support off and see the dialog react.
    bool SupportsCopies() const override { return copiesSupported; }
    int Copies() const override { return copies; }
    void SetCopies(int c) override { copies = c; }
    Orientation PageOrientation() const override { return orientation; }
    void SetPageOrientation(Orientation o) override { orientation = o; }
    QPageSize::PageSizeId PaperSize() const override { return paper; }
    void SetPaperSize(QPageSize::PageSizeId p) override { paper = p; }

    // These fields are public so a test can preset what the print dialog is offered and then read
    // back what an OK wrote to the device.
    int copies = 1;
    bool copiesSupported = true;
    Orientation orientation = Orientation::Portrait;
    QPageSize::PageSizeId paper = QPageSize::A4;

private:
    QString name_;
};

// The name is long and holds spaces, commas and parentheses, so a test can check that it is
// matched and passed on whole, never cut short.
const QString kLongName =
    "Kantoorprinter op de eerste verdieping naast de koffieautomaat (kleur, dubbelzijdig)";

// A bare form to hand to ToonPrinterDialoog, whose Tag shows how the dialog ended.
class Window : public platform::Form {
public:
    Window() : Form("frmTest") {}
};

}  // namespace

class TestPrinter : public QObject {
    Q_OBJECT
    SettingsPrinter device_{kLongName};

private slots:
    void init() {
        // A fresh device for each test keeps one test's copies, orientation and paper from
        // reaching the next, while the override keeps pointing at the same member.
        device_ = SettingsPrinter(kLongName);
        sys::SetPrinterOverride(&device_);
        // Every test starts with the PDF printer as the current one and Dutch (10) as the
        // language.
        sys::SetCurrentPrinter(sys::PdfPrinterName());
        TaalNummer = 10;
    }
    // Without the override the real printers are seen again, as realPdfPrinterBehindTheName needs.
    void cleanup() { sys::SetPrinterOverride(nullptr); }

    void pdfPrinterComesFirst() {
        const QStringList names = sys::PrinterNames();
        QCOMPARE(names.first(), sys::PdfPrinterName());
        QVERIFY(names.contains(kLongName));
        // The PDF printer heads the list and appears only once.
        QCOMPARE(names.count(sys::PdfPrinterName()), 1);
    }

    void kiesPrinterMatchesExactly() {
        // A false result says nothing about success here, so the current printer name is what
        // shows the choice was made.
        QVERIFY(!KiesPrinter(kLongName));  // always False
        QCOMPARE(sys::CurrentPrinterName(), kLongName);
        KiesPrinter(kLongName.toUpper());  // case matters: not found, printer stays
        QCOMPARE(sys::CurrentPrinterName(), kLongName);
        KiesPrinter("Bestaat niet");
        QCOMPARE(sys::CurrentPrinterName(), kLongName);
        KiesPrinter(sys::PdfPrinterName());
        QCOMPARE(sys::CurrentPrinterName(), sys::PdfPrinterName());
        // An empty name selects nothing and reports false.
        QVERIFY(!sys::SetCurrentPrinter(""));
    }

    void realPdfPrinterBehindTheName() {
        // With no override, sys::Printer() is the real device, and a width of 11900 rather than
        // 11000 proves it.
        sys::SetPrinterOverride(nullptr);
        QVERIFY(sys::SetCurrentPrinter(sys::PdfPrinterName()));
        QCOMPARE(sys::Printer().DeviceName(), sys::PdfPrinterName());
        QCOMPARE(sys::Printer().ScaleWidth(), 11900);
    }

    void dialogIsPresetAndInTheProgramsLanguage_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("copies");
        // Language 10 gives the Dutch caption for the copies field and 11 the English one.
        QTest::newRow("Dutch") << 10 << "Aantal exemplaren";
        QTest::newRow("English") << 11 << "Copies";
    }
    void dialogIsPresetAndInTheProgramsLanguage() {
        QFETCH(int, taal);
        QFETCH(QString, copies);
        TaalNummer = taal;
        KiesPrinter(kLongName);
        // These preset values must come back in the request, for example paper A5 as the text
        // "A5", which shows the dialog is filled from the device.
        device_.copies = 2;
        device_.orientation = PrinterDevice::Orientation::Landscape;
        device_.paper = QPageSize::A5;
        testsupport::PromptScript prompts;
        // A scripted cancel records the request without applying anything, and last() returns what
        // the dialog was given.
        prompts.answerPrint(false);
        Window w;
        ToonPrinterDialoog(w, 0x100004);
        const platform::PrintDialogRequest& r = prompts.last().request;
        QCOMPARE(r.printers, sys::PrinterNames());
        QCOMPARE(r.printer, kLongName);
        QCOMPARE(r.copies, 2);
        QVERIFY(r.landscape);
        QCOMPARE(r.paperSize, QString("A5"));
        QVERIFY(r.paperSizes.contains("A4"));
        QCOMPARE(r.captionCopies, copies);
        QCOMPARE(r.title, TaalTekst(72));
        QVERIFY(!r.captionPortrait.isEmpty() && !r.captionLandscape.isEmpty());
    }

    void okAppliesTheChoices() {
        testsupport::PromptScript prompts;
        // The callback edits the request the way a user would before pressing OK.
        prompts.answerPrint(true, [](platform::PrintDialogRequest& r) {
            r.printer = kLongName;
            r.copies = 3;
            r.landscape = true;
            r.paperSize = "A3";
        });
        Window w;
        w.SetTag("iets");
        ToonPrinterDialoog(w, 0x100004);
        QCOMPARE(w.Tag(), QString("iets"));  // OK leaves the Tag as it was
        QCOMPARE(sys::CurrentPrinterName(), kLongName);
        QCOMPARE(device_.copies, 3);
        QCOMPARE(device_.orientation, PrinterDevice::Orientation::Landscape);
        QCOMPARE(device_.paper, QPageSize::A3);
    }

    void nameFromTheDialogIgnoresCase() {
        testsupport::PromptScript prompts;
        // The dialog hands back a lowercase name, yet the printer is still found and kept under
        // its own spelling, unlike KiesPrinter, which is case-sensitive.
        prompts.answerPrint(true, [](platform::PrintDialogRequest& r) { r.printer = kLongName.toLower(); });
        Window w;
        ToonPrinterDialoog(w, 0x100004);
        QCOMPARE(sys::CurrentPrinterName(), kLongName);
    }

    void cancelCountsForThisCallOnly() {
        testsupport::PromptScript prompts;
        // The first call is cancelled after the copies were changed to 9, and the second is
        // confirmed.
        prompts.answerPrint(false, [](platform::PrintDialogRequest& r) { r.copies = 9; });
        prompts.answerPrint(true);
        Window w;
        ToonPrinterDialoog(w, 0x100004);
        // A cancel leaves Tag "1", keeps the PDF printer and leaves the device at one copy. The
        // next call, confirmed, no longer leaves "1".
        QCOMPARE(w.Tag(), QString("1"));
        QCOMPARE(sys::CurrentPrinterName(), sys::PdfPrinterName());
        QCOMPARE(device_.copies, 1);
        ToonPrinterDialoog(w, 0x100004);
        QVERIFY(w.Tag() != "1");
    }

    void dialogWindowTakesItsChoices() {
        platform::PrintDialogRequest r;
        r.title = "Afdrukken";
        r.printers = {sys::PdfPrinterName(), kLongName};
        r.printer = sys::PdfPrinterName();
        r.paperSizes = {"A4", "A5"};
        r.paperSize = "A4";
        r.captionCopies = "Aantal exemplaren";
        // The window is built straight from the request, with no script, and its public widgets
        // are driven like a user's clicks.
        platform::PrintDialogWindow dialog(r, nullptr);
        QCOMPARE(dialog.printers->currentText(), sys::PdfPrinterName());
        QVERIFY(dialog.portrait->isChecked());
        dialog.printers->setCurrentIndex(1);
        dialog.copies->setValue(4);
        dialog.landscape->setChecked(true);
        dialog.paper->setCurrentIndex(1);
        // TakeChoices copies the widgets' state back into the request.
        dialog.TakeChoices(r);
        QCOMPARE(r.printer, kLongName);  // the whole name, however long
        QCOMPARE(dialog.printers->toolTip(), kLongName);
        QCOMPARE(r.copies, 4);
        QVERIFY(r.landscape);
        QCOMPARE(r.paperSize, QString("A5"));
        QVERIFY(dialog.copies->maximum() >= 99);
    }

    // Every caption of the dialog carries an access key of its own, in both
    // languages; an "&" of a caller's caption shows as it is.
    void dialogCaptionsHaveTheirOwnAccessKeys_data() {
        QTest::addColumn<QString>("copies");
        QTest::newRow("Dutch") << "Aantal exemplaren";
        QTest::newRow("English") << "Copies";
    }
    void dialogCaptionsHaveTheirOwnAccessKeys() {
        QFETCH(QString, copies);
        platform::PrintDialogRequest r;
        r.printers = {sys::PdfPrinterName()};
        r.paperSizes = {"A4"};
        r.captionCopies = copies;
        r.captionPaper = "Papier & vorm";
        platform::PrintDialogWindow dialog(r, nullptr);
        QStringList teksten;
        // The captions of all buttons, group boxes and labels are gathered, eight in all.
        for (auto* b : dialog.findChildren<QAbstractButton*>()) teksten << b->text();
        for (auto* g : dialog.findChildren<QGroupBox*>()) teksten << g->title();
        for (auto* l : dialog.findChildren<QLabel*>()) teksten << l->text();
        QCOMPARE(teksten.size(), 8);
        QSet<int> toetsen;
        for (const QString& t : teksten) {
            // mnemonic returns the key marked by a single "&"; an empty result means the caption
            // has no access key, and the set catches a key used twice.
            const QKeySequence toets = QKeySequence::mnemonic(t);
            QVERIFY2(!toets.isEmpty(), qPrintable(t));
            QVERIFY2(!toetsen.contains(toets[0].toCombined()), qPrintable(t));
            toetsen.insert(toets[0].toCombined());
        }
        // The caller's "&" must show up doubled, "Papier && ", so it displays as a literal
        // ampersand and is not taken as an access key.
        QCOMPARE(teksten.filter("Papier && ").size(), 1);
    }

    void copiesAreOfferedOnlyWhereThePrinterHonoursThem() {
        // A device in place answers for itself.
        QVERIFY(sys::PrinterSupportsCopies(kLongName));
        // While a device is in place, the answer for its name is the device's own SupportsCopies.
        device_.copiesSupported = false;
        QVERIFY(!sys::PrinterSupportsCopies(kLongName));
        // The real ones: the PDF printer writes copies; a name the system
        // does not know cannot print any.
        sys::SetPrinterOverride(nullptr);
        QVERIFY(sys::PrinterSupportsCopies(sys::PdfPrinterName()));
        QVERIFY(!sys::PrinterSupportsCopies(kLongName));

        platform::PrintDialogRequest r;
        r.printers = {sys::PdfPrinterName(), kLongName};
        r.printer = kLongName;
        r.copies = 3;
        // The request asks for 3 copies on a printer that cannot print copies, so the spin box is
        // disabled and shows 1, and TakeChoices reports 1.
        platform::PrintDialogWindow dialog(r, nullptr);
        QVERIFY(!dialog.copies->isEnabled());
        QCOMPARE(dialog.copies->value(), 1);
        dialog.TakeChoices(r);
        QCOMPARE(r.copies, 1);

        // Choosing a printer re-enables the copies field or disables it again. After a switch back
        // to the printer without copies, the 5 entered earlier becomes 1.
        dialog.printers->setCurrentIndex(0);  // the PDF printer writes copies
        QVERIFY(dialog.copies->isEnabled());
        dialog.copies->setValue(5);
        dialog.TakeChoices(r);
        QCOMPARE(r.copies, 5);
        dialog.printers->setCurrentIndex(1);
        QVERIFY(!dialog.copies->isEnabled());
        dialog.TakeChoices(r);
        QCOMPARE(r.copies, 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot, wrapped in init and cleanup.
QTEST_MAIN(TestPrinter)
#include "test_printer.moc"
