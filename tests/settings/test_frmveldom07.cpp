// The printer settings window: loading and storing the print settings, the
// spinners' wrap-round, the printer choice, closing, and that what the
// window writes is what the next print uses.

#include <QtTest>
#include <memory>

#include "main/frmVeldom01.h"
#include "output/AfdrukKeten.h"
#include "output/AfdrukRegels.h"
#include "output/frmVeldom08.h"
#include "output/frmVeldom09.h"
#include "output/frmVeldom14.h"
#include "output/frmVeldom16.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "system/PdfPrinter.h"
#include "system/Printer.h"
#include "system/Profile.h"
#include "settings/frmVeldom07.h"
#include "settings/PrinterInstellingen.h"
#include "shared/BasVeldom.h"
#include "support/MailTxtFixture.h"
#include "support/PrintTestSupport.h"
#include "support/PromptScript.h"
#include "support/RecordingPrinter.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;
using namespace sys;

namespace {

// Looks up a key in the [Printer] section of taal.ini. The tests write and read keys as "PDF
// Printer" and "PDF printer" and expect the same value, so lookups here do not depend on letter
// case.
QString Ini(const QString& sleutel) { return ReadProfileString(IniBestand, "Printer", sleutel); }

}  // namespace

// Drives the printer settings window through the main window. Message boxes are answered by a
// scripted prompt queue, and print jobs go to a recording printer instead of a real one.
class TestFrmVeldom07 : public QObject {
    Q_OBJECT
    testsupport::VensterThuis home;
    // Rebuilt for every test in init, so counts and last() only see the prompts of the current
    // test.
    std::unique_ptr<testsupport::PromptScript> prompts;
    // As wide as an A4 page (11906 twips), where every layout at the widest
    // narrowing lies on the paper at its own place and scale; a narrower
    // page would have the print chain centre and shrink the pictures.
    static constexpr int kPaginaBreedte = 11906;
    // The height of 15500 twips is only the paper's length. init assigns a fresh recorder each
    // time, so jobs ended in one test never show up in the next.
    testsupport::RecordingPrinter recorder{"Recorder", kPaginaBreedte, 15500};

    // Opens the window from the main window's hub button; `melding`: the
    // activation reports that no stored printer is installed.
    frmVeldom07Form& Open(bool melding) {
        // The answer must be queued before the click, because the window's activation shows the
        // missing-printer message at once.
        if (melding) prompts->answer(vbOK);
        frmVeldom01().cmdPrinterInstellingen.Click();
        return frmVeldom07();
    }

private slots:
    // Runs once before all tests, not once per test.
    void initTestCase() { SetupApplication(*qApp); }
    void init() {
        home.Begin({.instellingen = true});
        prompts = std::make_unique<testsupport::PromptScript>();
        // The override holds the member's address. Reassigning `recorder` on the next line keeps
        // that address, so the override stays valid.
        SetPrinterOverride(&recorder);
        recorder = testsupport::RecordingPrinter("Recorder", kPaginaBreedte, 15500);
        // The window is opened from the main window's button, and the tests check whether the main
        // window is enabled, so the main window must be showing first.
        frmVeldom01().Show();
    }
    void cleanup() {
        home.Einde();
        SetPrinterOverride(nullptr);
        prompts.reset();
        // saveConfirmsInEnglishAndGivesTheMainWindowBack switches the language to 11. Setting 10
        // again keeps the other tests on the texts they expect.
        TaalNummer = 10;
    }

    // --- reading [Printer] ---------------------------------------------------

    void valuesOutsideTheirRangeAreReadInside_data() {
        // Each row gives one stored text and what each of the three readers makes of it. A layout
        // outside 0..3 becomes 0 rather than 3 ("4" gives 0). Spacing is capped at 10 and
        // narrowing at 23 ("30" gives 10 and 23). Negative, missing and non-numeric text give 0,
        // and "2.4" is cut to 2.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("richting");
        QTest::addColumn<int>("tussenruimte");
        QTest::addColumn<int>("breedte");
        QTest::newRow("missing") << QString() << 0 << 0 << 0;
        QTest::newRow("text") << "abc" << 0 << 0 << 0;
        QTest::newRow("three") << "3" << 3 << 3 << 3;
        QTest::newRow("four") << "4" << 0 << 4 << 4;
        QTest::newRow("negative") << "-1" << 0 << 0 << 0;
        QTest::newRow("ten") << "10" << 0 << 10 << 10;
        QTest::newRow("eleven") << "11" << 0 << 10 << 11;
        QTest::newRow("thirty") << "30" << 0 << 10 << 23;
        QTest::newRow("fraction") << "2.4" << 2 << 2 << 2;
        QTest::newRow("huge") << "99999999" << 0 << 10 << 23;
    }
    void valuesOutsideTheirRangeAreReadInside() {
        QFETCH(QString, stored);
        QFETCH(int, richting);
        QFETCH(int, tussenruimte);
        QFETCH(int, breedte);
        QCOMPARE(RichtingUitTekst(stored), richting);
        QCOMPARE(TussenruimteUitTekst(stored), tussenruimte);
        QCOMPARE(BreedteUitTekst(stored), breedte);
    }
    void readingTheSettingsNeverWrites() {
        // The section name is in lower case, the keys are in mixed case, and the printer name has
        // spaces around it. All of these must still be read.
        testsupport::WriteTestFile(IniBestand, "[printer]\r\nprint richting=7\r\nPDF BREEDTE=30\r\n"
                                               "Tussenruimte=-4\r\nPDF Printer=  Recorder \r\n");
        const QByteArray voor = testsupport::ReadTestFile(IniBestand);
        const PrinterInstellingen p = LeesPrinterInstellingen();
        // Layout 7 falls back to 0, narrowing 30 is capped at 23, and spacing -4 is raised to 0.
        // The printer name is read back without its surrounding spaces.
        QCOMPARE(p.richting, 0);
        QCOMPARE(p.breedte, 23);
        QCOMPARE(p.tussenruimte, 0);
        QCOMPARE(p.printer, QString("Recorder"));
        // The file is byte-for-byte the same, so reading never writes corrected values back.
        QCOMPARE(testsupport::ReadTestFile(IniBestand), voor);
    }

    // --- the window ----------------------------------------------------------

    void emptySectionShowsZerosLayoutZeroAndTheMissingPrinterMessage() {
        frmVeldom07Form& f = Open(true);
        QCOMPARE(prompts->last().text, QString("Geen PDF printer gekozen.\nU kunt niet afdrukken."));
        QCOMPARE(prompts->last().title, QString("Print instellingen"));
        QCOMPARE(prompts->last().icon(), int(vbInformation));
        QCOMPARE(f.lblPDFPrinter[1].Caption(), QString("Geen PDF printer gekozen."));
        QVERIFY(f.optRichting[0].Value());
        QCOMPARE(f.lblTussen.Caption(), QString("0"));
        QCOMPARE(f.lblVerklein[2].Caption(), QString("0"));
        // Each scrollbar runs opposite to its label: scroll value = maximum − shown value. Shown
        // spacing 0 is therefore value 10, and shown narrowing 0 is value 23.
        QCOMPARE(f.vscrTussen.Value(), 10);
        QCOMPARE(f.vscrVerklein.Value(), 23);
        // The lists hold 0..10 and 0..23 from the top down, so the row at a given index is the
        // shown value for that scroll value. For example, List(23) would be "0".
        QCOMPARE(f.lstTussen.ListCount(), 11);
        QCOMPARE(f.lstverklein.ListCount(), 24);
        QCOMPARE(f.lstverklein.List(0), QString("23"));
        // Opening stores nothing.
        for (const char* k : {"Print Richting", "Tussenruimte", "PDF Breedte", "PDF Printer"})
            QVERIFY2(Ini(k).isEmpty(), k);
        // The main window stays disabled for as long as the settings window is open.
        QVERIFY(!frmVeldom01().Enabled());
        QCOMPARE(AanroepScherm, 1);
    }

    // Narrowing 23 sits at scroll value 0. userChanged(-1) goes one step past the top and wraps
    // round to shown 0 (value 23). The new value is written to the file and to PdfBreedte at once.
    void spinnersWrapAtBothEndsAndStoreAtOnce() {
        SchrijfIni("Printer", "PDF Breedte", "23", IniBestand);
        SchrijfIni("Printer", "Tussenruimte", "0", IniBestand);
        frmVeldom07Form& f = Open(true);
        QCOMPARE(f.lblVerklein[2].Caption(), QString("23"));
        QCOMPARE(f.vscrVerklein.Value(), 0);
        f.vscrVerklein.userChanged(-1);  // the up arrow at the top
        QCOMPARE(f.lblVerklein[2].Caption(), QString("0"));
        QCOMPARE(f.vscrVerklein.Value(), 23);
        QCOMPARE(Ini("PDF Breedte"), QString("0"));
        QCOMPARE(PdfBreedte, 0);
        // Value 22 shows 23 − 22 = 1.
        f.vscrVerklein.userChanged(22);
        QCOMPARE(Ini("PDF Breedte"), QString("1"));
        QCOMPARE(PdfBreedte, 1);

        QCOMPARE(f.vscrTussen.Value(), 10);
        // Value 11 is one step past the bottom, so spacing wraps from 0 to its maximum of 10.
        f.vscrTussen.userChanged(11);  // the down arrow at the bottom
        QCOMPARE(f.lblTussen.Caption(), QString("10"));
        QCOMPARE(f.vscrTussen.Value(), 0);
        QCOMPARE(Ini("Tussenruimte"), QString("10"));
        QCOMPARE(Tussenruimte, 10);
    }

    // Out-of-range stored values are shown clamped, and the globals take the clamped values. The
    // file keeps its original bytes until the user makes a choice.
    void storedValuesOutsideTheListsAreShownClampedWithoutWriting() {
        SchrijfIni("Printer", "Print Richting", "7", IniBestand);
        SchrijfIni("Printer", "PDF Breedte", "30", IniBestand);
        SchrijfIni("Printer", "Tussenruimte", "-4", IniBestand);
        const QByteArray voor = testsupport::ReadTestFile(IniBestand);
        frmVeldom07Form& f = Open(true);
        QVERIFY(f.optRichting[0].Value());
        QCOMPARE(f.lblVerklein[2].Caption(), QString("23"));
        QCOMPARE(PdfBreedte, 23);
        QCOMPARE(f.vscrVerklein.Value(), 0);
        QCOMPARE(f.lblTussen.Caption(), QString("0"));
        QCOMPARE(Tussenruimte, 0);
        QCOMPARE(testsupport::ReadTestFile(IniBestand), voor);
        // A click stores the layout.
        f.optRichting[3].userSelected();
        QCOMPARE(Ini("Print Richting"), QString("3"));
    }

    void printerChoiceIsExactAndStoredWhenClicked() {
        SchrijfIni("Printer", "PDF printer", "recorder", IniBestand);  // other case
        frmVeldom07Form& f = Open(true);
        // The stored name differs from "Recorder" only in case, and the missing-printer message
        // still appears. Matching the printer name therefore depends on case.
        QCOMPARE(prompts->count(), 1);
        // Row 0 holds the PDF printer's own entry, so the recorder must be found at a row after
        // it.
        QCOMPARE(f.lstPrinters.List(0), PdfPrinterName());
        const int rij = f.lstPrinters.Items().indexOf("Recorder");
        QVERIFY(rij > 0);
        QCOMPARE(f.lstPrinters.ListIndex(), -1);
        // One selection updates the label, the file and the global at the same time.
        f.lstPrinters.userSelected(rij, true);
        QCOMPARE(f.lblPDFPrinter[1].Caption(), QString("Recorder"));
        QCOMPARE(Ini("PDF Printer"), QString("Recorder"));
        QCOMPARE(::PdfPrinter, QString("Recorder"));
        Unload(f);

        // Now it is found: selected, and no message.
        frmVeldom07Form& g = Open(false);
        QCOMPARE(prompts->count(), 1);
        QCOMPARE(g.lstPrinters.ListIndex(), rij);
        QCOMPARE(g.lblPDFPrinter[1].Caption(), QString("Recorder"));
    }

    void saveConfirmsInEnglishAndGivesTheMainWindowBack() {
        // The stored language is read back in through LeesInstellingen, and TaalNummer is set as
        // well, so that both the captions and the messages come out in English.
        SchrijfIni("Taal", "Taal", "11", IniBestand);
        LeesInstellingen();
        TaalNummer = 11;
        SchrijfIni("Printer", "PDF printer", "Recorder", IniBestand);
        frmVeldom07Form& f = Open(false);
        QCOMPARE(f.Caption(), QString("Print settings"));
        QCOMPARE(f.optRichting[1].Caption(), QString("Vertical &N, E, S, W side by side on one sheet"));
        prompts->answer(vbOK);
        f.cmdOpslaan.Click();
        QCOMPARE(prompts->last().text, QString("Print settings are saved."));
        QCOMPARE(prompts->last().title, QString("Print settings"));
        QVERIFY(!frmVeldom07_IsLoaded());
        QVERIFY(frmVeldom01().Enabled());
        // Closing stores the window's State in the screen ini under the window's name, as a
        // comma-separated value.
        QVERIFY(ReadProfileString(SchermIniBestand(), "frmVeldom07", "State").contains(','));
    }

    // A taal.ini that cannot be written: every choice says so and shows the
    // setting in force again, and Save does not say "saved" nor close.
    void everySaveThatCannotWriteSaysSo() {
        SchrijfIni("Printer", "PDF printer", "Recorder", IniBestand);
        SchrijfIni("Printer", "Print Richting", "1", IniBestand);
        SchrijfIni("Printer", "Tussenruimte", "4", IniBestand);
        frmVeldom07Form& f = Open(false);
        const int recorder = f.lstPrinters.Items().indexOf("Recorder");
        QCOMPARE(f.lstPrinters.ListIndex(), recorder);
        const QByteArray voor = testsupport::ReadTestFile(IniBestand);
        // Removing all write permissions makes every later write to taal.ini fail.
        QVERIFY(QFile::setPermissions(IniBestand, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Checks one failure report: one more prompt than before, naming the ini file, with the
        // exclamation icon and the window's caption as its title.
        auto gemeld = [&](int aantal) {
            QCOMPARE(prompts->count(), aantal);
            QVERIFY2(prompts->last().text.contains(IniBestand), qPrintable(prompts->last().text));
            QCOMPARE(prompts->last().icon(), int(vbExclamation));
            QCOMPARE(prompts->last().title, f.Caption());
        };
        const int begin = prompts->count();
        // Each choice is an action of its own, after the events in between.

        prompts->answer(vbOK);
        f.optRichting[3].userSelected();
        gemeld(begin + 1);
        // The failed write puts the radio buttons back on the layout still in force.
        QVERIFY(f.optRichting[1].Value());

        DoEvents();
        prompts->answer(vbOK);
        // One step up: the scroll value goes from 6 to 5, which would show 5.
        f.vscrTussen.userChanged(f.vscrTussen.Value() - 1);
        gemeld(begin + 2);
        // After the failure the label, the list row for the scroll value and the global all show 4
        // again.
        QCOMPARE(f.lblTussen.Caption(), QString("4"));
        QCOMPARE(f.lstTussen.List(f.vscrTussen.Value()), QString("4"));
        QCOMPARE(Tussenruimte, 4);

        DoEvents();
        prompts->answer(vbOK);
        // Row 0 is the PDF printer's entry. The failed choice returns the selection to the
        // recorder's row.
        f.lstPrinters.userSelected(0, true);
        gemeld(begin + 3);
        QCOMPARE(f.lstPrinters.ListIndex(), recorder);
        QCOMPARE(f.lblPDFPrinter[1].Caption(), QString("Recorder"));
        QCOMPARE(::PdfPrinter, QString("Recorder"));

        DoEvents();
        prompts->answer(vbOK);
        f.cmdOpslaan.Click();
        gemeld(begin + 4);
        QVERIFY(frmVeldom07_IsLoaded());
        // The failed save shows a message, leaves the window open and leaves the file's bytes
        // unchanged.
        QCOMPARE(testsupport::ReadTestFile(IniBestand), voor);

        // Writable again: Save stores what the window shows and says so.
        QVERIFY(QFile::setPermissions(IniBestand, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        prompts->answer(vbOK);
        f.cmdOpslaan.Click();
        // The language is 10 here, so the confirmation comes in the other language.
        QCOMPARE(prompts->last().text, QString("Print instellingen zijn opgeslagen."));
        QVERIFY(!frmVeldom07_IsLoaded());
        QCOMPARE(Ini("Print Richting"), QString("1"));
        QCOMPARE(Ini("Tussenruimte"), QString("4"));
        QCOMPARE(Ini("PDF printer"), QString("Recorder"));
    }

    void escClosesAndTheLabelsNameTheFolderPdfsGoTo() {
        frmVeldom07Form& f = Open(true);
        QCOMPARE(f.lblOpslaan[0].Caption(), QString("U MOET uw PDF bestanden opslaan in:"));
        QCOMPARE(f.lblOpslaan[1].Caption(), PdfFolder());
        QCOMPARE(QFileInfo(f.lblOpslaan[1].Caption()).canonicalFilePath(),
                 QFileInfo(programFolder() + "/PDF").canonicalFilePath());
        QCOMPARE(f.lblOpslaan[0].ForeColor(), qint64(vbRed));
        // Form_KeyUp takes the key code through a variable, so it is passed as a named local.
        int esc = vbKeyEscape;
        f.Form_KeyUp(esc, 0);
        QVERIFY(!frmVeldom07_IsLoaded());
        QVERIFY(frmVeldom01().Enabled());
    }

    // --- what the next print uses ---------------------------------------------

    void theNextPrintUsesWhatTheWindowStored() {
        frmVeldom07Form& f = Open(true);
        f.lstPrinters.userSelected(f.lstPrinters.Items().indexOf("Recorder"), true);
        f.optRichting[2].userSelected();
        // Spacing goes from 0 to 3 (scroll value 10 to 7), and narrowing goes from 0 to 5 (scroll
        // value 23 to 18).
        f.vscrTussen.userChanged(f.vscrTussen.Value() - 3);    // up three: 3
        f.vscrVerklein.userChanged(f.vscrVerklein.Value() - 5);  // up five: 5
        f.cmdTerug.Click();
        QVERIFY(frmVeldom01().Enabled());

        // The main window takes the settings when it is active again.
        frmVeldom01().Form_Activate();
        testsupport::FillMainWindowSet(testsupport::TestSet(4));
        prompts->answerPrint(true);
        frmVeldom01().cmdAfdrukken.Click();
        // Checks that the print chain has been closed after the click.
        testsupport::VerifyChainClosed();
        const auto jobs = recorder.EndedJobs();
        // Layout 2 prints the whole set as one job, with two deals in each picture.
        QCOMPARE(jobs.size(), 1);
        const auto pictures = jobs[0].Pictures();
        QCOMPARE(pictures.size(), 2);  // layout 2: two deals a picture
        // The scale for narrowing 5. A picture is one deal's height plus three spacing steps, and
        // consecutive pictures are two such heights apart.
        const double s = *afdruk::SchaalSmal(5);
        const int hoogte = frmVeldom14Form::Hoogte + 3 * afdruk::TussenruimteStap;
        QCOMPARE(pictures[0].width, qRound(afdruk::Himetric(frmVeldom14Form::Breedte) * s));
        QCOMPARE(pictures[1].y - pictures[0].y, qRound(2 * s * hoogte));
    }

    void thePrintChainReadsHandEditedValuesAsTheWindowShowsThem() {
        // Layout 7 prints as layout 0 (one job per seat); spacing 40 as 10.
        SchrijfIni("Printer", "Print Richting", "7", IniBestand);
        SchrijfIni("Printer", "Tussenruimte", "40", IniBestand);
        SchrijfIni("Printer", "PDF printer", "Recorder", IniBestand);
        frmVeldom01().Form_Activate();
        testsupport::FillMainWindowSet(testsupport::TestSet(5));
        prompts->answerPrint(true);
        frmVeldom01().cmdAfdrukken.Click();
        testsupport::VerifyChainClosed();
        const auto jobs = recorder.EndedJobs();
        // Layout 7 is printed as layout 0, which gives one job per seat: four jobs, the first for
        // "Noord".
        QCOMPARE(jobs.size(), 4);
        QCOMPARE(jobs[0].name, QString("Noord"));
        const auto pictures = jobs[0].Pictures();
        QCOMPARE(pictures.size(), 2);
        // Layout 0 at scale 0.5, at its own left edge.
        QCOMPARE(pictures[0].x, afdruk::LinkerRand);
        QCOMPARE(pictures[0].width, qRound(afdruk::Himetric(frmVeldom09Form::Breedte) * 0.5));
        // Spacing 40 is printed as its maximum of 10 steps.
        QCOMPARE(pictures[1].y - pictures[0].y,
                 qRound(2 * 0.5 * (frmVeldom09Form::Hoogte + 10 * afdruk::TussenruimteStap)));
        // Printing reads the clamped values but leaves the hand-edited values in the file.
        QCOMPARE(Ini("Print Richting"), QString("7"));
        QCOMPARE(Ini("Tussenruimte"), QString("40"));
    }

    void theMainWindowLoadsAClampedNarrowing() {
        Unload(frmVeldom01());
        DoEvents();
        SchrijfIni("Printer", "PDF Breedte", "30", IniBestand);
        // The value -1 is set first, so that the assertion below can only pass if Show itself
        // loads the narrowing.
        PdfBreedte = -1;
        frmVeldom01().Show();
        // Show loads the stored 30 as 23, but the file keeps 30.
        QCOMPARE(PdfBreedte, 23);
        QCOMPARE(Ini("PDF Breedte"), QString("30"));
    }
};

QTEST_MAIN(TestFrmVeldom07)
#include "test_frmveldom07.moc"
