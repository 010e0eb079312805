// The results overview window, opened on a match folder prepared with the
// match file writers: the table, the two list forms, printing (recording
// printer and the built-in PDF printer), the results mail to an SMTP sink,
// the desktop address list and the export.
#include <QtTest>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "system/Desktop.h"
#include "system/Printer.h"
#include "results/frmVeldom12.h"
#include "results/WedstrijdBestanden.h"
#include "shared/BasVeldom.h"
#include "support/LocalServer.h"
#include "support/MailTxtFixture.h"
#include "support/PrintTestSupport.h"
#include "support/PromptScript.h"
#include "support/RecordingPrinter.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace uitslag;
using testsupport::PromptScript;
using testsupport::ReadTestFile;
using testsupport::WriteTestFile;

namespace {

const QString W = QStringLiteral("Clubavond");

// Eight pairs, names with "&", "<" and accented letters.
const QStringList Paren{"01. Jan & Piet - Zoë Dekker",  "02. Anna <A> - Bram Één",
                        "03. Cees - Dirk",             "04. Els - Frank",
                        "05. Gerda - Hans",            "06. Ida - Joop",
                        "07. Karel - Lies",            "08. Marie-Thérèse - Noor"};
// Matchpoints per pair on three boards (top 6).
const std::vector<QStringList> Mp{{"6", "5", "4"}, {"4", "3", "4"}, {"2", "3", "3"}, {"3", "2", "3"},
                                  {"1", "2", "1.5"}, {"0", "1", "2"}, {"5", "6", "n"}, {"3", "2", "0.5"}};

// Builds a complete match of 8 pairs and 3 boards, all flagged done ("111"), with its overview, an
// optional mail list and one stored slip for board 1. Each writer is checked with QVERIFY, so a
// failed write is recorded as a failure and returns from this helper early; init still goes on to
// the test.
void MaakWedstrijd(bool metMail = true) {
    QVERIFY(SchrijfParen(W, Paren));
    QVERIFY(SchrijfSpellenAantal(W, 3));
    QVERIFY(SchrijfKlaar(W, "111"));
    // The first overview row is the heading: an empty pair cell, then the board numbers 1 to 3.
    // Each pair row below is its name followed by its three Mp entries.
    std::vector<QStringList> grid{{"", "1", "2", "3"}};
    for (int p = 0; p < 8; ++p) grid.push_back(QStringList{Paren[p]} + Mp[p]);
    // A row of four empty cells, as wide as the heading, closes the grid written to the overview.
    grid.push_back({"", "", "", ""});
    QVERIFY(SchrijfOverzicht(W, grid));
    if (metMail)
        WriteTestFile(sys::programPath("resultaten/" + W + "/" + W + " mail.txt"),
                      "01. Jan|jan@example.test - Zo\xeb|zoe@example.test\r\n"
                      "02. Anna|NO_REPLY@example.test - Bram|\r\n"
                      "03. Cees|cees@example.test - Dirk|dirk@example.test\r\n");
    // Board 1 holds a single table. Its fields come back in this order, one per line, in the
    // exported "Spel 001.txt" checked by exportsIntoTheSiblingFolder.
    const QString alfabet = TaalTekst(141);
    QVERIFY(BewaarSpel(W, 1, {{"1 - 2", "3S=", "", "140", "-140", "6", "0"}}, alfabet, false));
}

// Unlike a column reader that starts below the heading, this one includes row 0. The expected
// lists therefore begin with the heading text, for example "Rang".
QStringList Kolom(platform::Grid& g, int c) {
    QStringList s;
    for (int r = 0; r < g.Rows(); ++r) s << g.TextMatrix(r, c);
    return s;
}

// A mail provider entry aimed at the local SMTP sink's port with a fixed sender. The mail tests
// encode two of these into MAIL.TXT.
testsupport::MailTxtProvider Bij(int poort) {
    testsupport::MailTxtProvider p;
    p.port = QString::number(poort);
    p.sender = "club@example.test";
    return p;
}

// Today's date as the window writes it in its caption and printouts: day-month-year for language
// 10, year-month-day for any other language.
QString Vandaag() {
    return QDate::currentDate().toString(TaalNummer == 10 ? "dd-MM-yyyy" : "yyyy-MM-dd");
}

}  // namespace

// Each test gets a fresh home folder, a fresh prompt script, a zeroed close count and a freshly
// built match. The SMTP sink and its spool folder stay the same for the whole run.
class TestFrmVeldom12 : public QObject {
    Q_OBJECT
    testsupport::VensterThuis home;
    // Created anew in init and destroyed in cleanup, so the answers and recorded prompts of one
    // test never meet those of the next.
    std::unique_ptr<PromptScript> prompts;
    // spool_ is the folder the sink writes each received message into as mail-N.* files. thuis_
    // becomes HOME in initTestCase.
    QTemporaryDir spool_, thuis_;
    testsupport::LocalServer sink_;
    // Counts calls of the close callback that Open hands to the window. escapeClosesAndHandsBack
    // expects exactly one call after Escape.
    int gesloten = 0;

    // True only when the window could be opened. aDamagedMatchOpensNoWindow expects false for a
    // damaged overview.
    bool Open() { return ToonUitslagOverzicht(W, [this] { ++gesloten; }); }
    // One .env file per delivered message. The mail tests compare this count with the value taken
    // just before sending, because the spool keeps messages from earlier tests.
    int Mails() const { return QDir(spool_.path()).entryList({"*.env"}).size(); }
    // Path of one part of the n-th delivered message, e.g. Mail(3, "body") gives
    // <spool>/mail-3.body.
    QString Mail(int n, const QString& ext) const {
        return spool_.filePath(QStringLiteral("mail-%1.%2").arg(n).arg(ext));
    }

private slots:
    void initTestCase() {
        platform::SetupApplication(*qApp);
        QVERIFY(sink_.start("smtp_sink_server.py", {spool_.path(), "--refuse", "nobody@example.test"}));
        qputenv("HOME", thuis_.path().toUtf8());
    }
    void init() {
        // No MAIL.TXT is provided here; the two mail tests write their own. The globals are reset
        // so that no test's state reaches another. An empty own address is what
        // withoutOwnAddressTheListGoesOnTheDesktop relies on, and an empty CvnMap keeps the export
        // button hidden.
        home.Begin({.mailTxt = false});
        InternetAanwezig = true;
        CvnMap.clear();
        CvnSerie.clear();
        EigenEmailAdres.clear();
        EigenaarNaam = "Bridgeclub Oost";
        gesloten = 0;
        prompts = std::make_unique<PromptScript>();
        MaakWedstrijd();
    }
    void cleanup() {
        home.Einde();
        // Cleared after each test, so a later test that sets no override does not print to a
        // recorder that is already gone.
        sys::SetPrinterOverride(nullptr);
        prompts.reset();
    }
    void cleanupTestCase() { sink_.stop(); }

    void opensOnTheMatchFolder() {
        QVERIFY(Open());
        auto& f = frmVeldom12();
        QCOMPARE(f.Caption(), "Uitslag: Clubavond - Gecreëerd op " + Vandaag() + " door Bridgeclub Oost");
        QCOMPARE(SessieNaam, W);
        auto& g = f.msfgResultaat;
        QCOMPARE(g.Rows(), 9);
        QCOMPARE(g.Cols(), 4);
        // Totals out of 18: pairs 3 and 4 both have 8 (44.44%), so both get "(4)". The next rank
        // is then 6, for pair 8 with 5.5. Pair 5 (4.5) and pair 6 (3) follow.
        QCOMPARE(Kolom(g, 0), QStringList({"Rang", "1", "2", "3", "(4)", "(4)", "6", "7", "8"}));
        // Pair 7 played two boards: 11 of 12 = 91.67%, above pair 1's 15 of 18.
        QCOMPARE(g.TextMatrix(1, 1), Paren[6]);
        // Matchpoints total with two decimals. For pair 7 the "n" board adds nothing: 5 + 6 = 11.
        QCOMPARE(g.TextMatrix(1, 2), QString("11.00"));
        QCOMPARE(g.TextMatrix(1, 3), QString("91.67%"));
        QCOMPARE(g.TextMatrix(2, 1), Paren[0]);
        QCOMPARE(g.TextMatrix(2, 3), QString("83.33%"));
        QCOMPARE(g.TextMatrix(0, 3), QString("%"));
        // Pair names are left aligned; the percentage column is centred.
        QCOMPARE(g.cellAlignment(1, 1), int(platform::flexAlignLeftCenter));
        QCOMPARE(g.cellAlignment(1, 3), int(platform::flexAlignCenterCenter));
        // Every text fits its column.
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < 4; ++c) QVERIFY(g.TextWidthTwips(g.TextMatrix(r, c)) < g.ColWidth(c));
        QCOMPARE(f.lstTotaal.ListCount(), 8);
        // List entries join name, total and percentage with '|'. North-South holds the odd pair
        // numbers, so the best of them, pair 7, comes first.
        QCOMPARE(f.lstNoordZuid.List(0), Paren[6] + "|11.00|91.67%");
        QCOMPARE(f.lstOostWest.ListCount(), 4);
        // Six entries: both players of each of the three mail lines, including the two the mailing
        // later skips.
        QCOMPARE(f.lstMail.List(0), QString("Zoë|zoe@example.test"));
        QCOMPARE(f.lstMail.ListCount(), 6);
        QVERIFY(f.cmdVerstuur.Enabled());
        QCOMPARE(f.cmdVerstuur.Caption(), QString("&Verstuur"));
        // Hidden because init leaves CvnMap empty; exportsIntoTheSiblingFolder sets it to show the
        // button.
        QVERIFY(!f.cmdExporteer.Visible());
        // Tag "0" is the one-list form; cmd2Lijnen toggles it to "1".
        QCOMPARE(f.cmd2Lijnen.Tag(), QString("0"));
        QCOMPARE(f.KopRegel, QString("Rang|Paren|MP|%"));
    }

    void buttonStatesWithoutInternetOrMailList() {
        // Without a mail list the send button is disabled but keeps its normal caption. Only a
        // missing internet connection changes the caption and back colour.
        QFile::remove(sys::programPath("resultaten/" + W + "/" + W + " mail.txt"));
        QVERIFY(Open());
        QVERIFY(!frmVeldom12().cmdVerstuur.Enabled());
        QCOMPARE(frmVeldom12().cmdVerstuur.Caption(), QString("&Verstuur"));
        Unload(frmVeldom12());
        InternetAanwezig = false;
        // Language 11 gives the English captions, checked both on the button and in the window
        // title.
        TaalNummer = 11;
        QVERIFY(Open());
        QVERIFY(!frmVeldom12().cmdVerstuur.Enabled());
        QCOMPARE(frmVeldom12().cmdVerstuur.Caption(), QString("No Internet"));
        QCOMPARE(frmVeldom12().cmdVerstuur.BackColor(), qint64(0xC0C0FF));
        QCOMPARE(frmVeldom12().Caption(), "Result: Clubavond - Created on " + Vandaag() + " through Bridgeclub Oost");
    }

    void switchesBetweenOneAndTwoLists() {
        QVERIFY(Open());
        auto& f = frmVeldom12();
        auto& g = f.msfgResultaat;
        const QStringList eerst1 = Kolom(g, 1), eerst0 = Kolom(g, 0);
        f.cmd2Lijnen.Click();
        QCOMPARE(f.cmd2Lijnen.Tag(), QString("1"));
        QCOMPARE(f.cmd2Lijnen.Caption(), QString("&In 1 lijn"));
        // 13 rows: the two fixed rows (title and heading), the 4 North-South pairs in rows 2-5, a
        // blank row 6, the East-West title in row 7, its heading in row 8, and its 4 pairs in rows
        // 9-12.
        QCOMPARE(g.Rows(), 13);
        QCOMPARE(g.FixedRows(), 2);
        QCOMPARE(g.TextMatrix(0, 1), QString("Uitslag Noord-Zuid lijn"));
        QCOMPARE(g.TextMatrix(1, 1), QString("Paren"));
        QCOMPARE(g.TextMatrix(2, 1), Paren[6]);
        QCOMPARE(g.TextMatrix(6, 1), QString());
        QCOMPARE(g.TextMatrix(7, 1), QString("Uitslag Oost-West lijn"));
        // The East-West title row takes the fixed colour although it scrolls with the data rows.
        QCOMPARE(g.cellBackColor(7, 1), g.BackColorFixed());
        // Ranks restart at 1 in the East-West list. Pair 2 (11 of 18, 61.11%) is the best
        // even-numbered pair.
        QCOMPARE(g.TextMatrix(9, 0), QString("1"));
        QCOMPARE(g.TextMatrix(9, 1), Paren[1]);
        f.cmd2Lijnen.Click();
        QCOMPARE(f.cmd2Lijnen.Caption(), QString("&In 2 lijnen"));
        QCOMPARE(g.FixedRows(), 1);
        // Toggling back rebuilds the single list exactly as first shown, and row 7 loses the title
        // colouring.
        QCOMPARE(Kolom(g, 1), eerst1);
        QCOMPARE(Kolom(g, 0), eerst0);
        QCOMPARE(g.cellBackColor(7, 1), g.cellBackColor(2, 1));
    }

    void escapeClosesAndHandsBack() {
        QVERIFY(Open());
        // Key code 27 is Escape. KeyUp unloads the window, calls the close callback once and saves
        // the window's place under its own section in scherm.ini.
        int key = 27;
        frmVeldom12().Form_KeyUp(key, 0);
        QVERIFY(!frmVeldom12_IsLoaded());
        QCOMPARE(gesloten, 1);
        QVERIFY(ReadTestFile(sys::programPath("scherm.ini")).contains("[frmVeldom12]"));
    }

    void aDamagedMatchOpensNoWindow() {
        // An overview whose lines cannot be read makes Open return false after one OK-answered
        // message that names the overview file.
        WriteTestFile(sys::programPath("resultaten/" + W + "/" + W + " overzicht.txt"), "rommel~x\r\n");
        prompts->answer(platform::vbOK);
        QVERIFY(!Open());
        QVERIFY(!frmVeldom12_IsLoaded());
        QVERIFY(prompts->last().text.contains("overzicht"));
    }

    // Both list forms in both languages fit the window: every column is
    // inside the grid and every button caption inside its button. With
    // DROVIK_SHOTS set to a folder, pictures of the four are saved there.
    void layoutInBothLanguagesAndForms() {
        const QString map = qEnvironmentVariable("DROVIK_SHOTS");
        for (int taal : {10, 11}) {
            TaalNummer = taal;
            QVERIFY(Open());
            auto& f = frmVeldom12();
            for (int vorm = 0; vorm < 2; ++vorm) {
                if (vorm == 1) f.cmd2Lijnen.Click();
                int breedte = 0;
                // The four column widths together must be less than the grid's width, in both
                // forms.
                for (int c = 0; c < 4; ++c) breedte += f.msfgResultaat.ColWidth(c);
                QVERIFY(breedte < f.msfgResultaat.Width());
                for (platform::CommandButton* b : {&f.cmdAfdrukken, &f.cmdVerstuur, &f.cmd2Lijnen, &f.cmdTerug}) {
                    // Captions are measured without the '&' access-key marker, in the form's font,
                    // and each button must end inside the form's scale width.
                    QVERIFY(f.TextWidth(QString(b->Caption()).remove('&')) < b->Width());
                    QVERIFY(b->Left() + b->Width() <= f.ScaleWidth());
                }
                if (!map.isEmpty())
                    f.widget()->grab().save(QString("%1/overzicht-%2-%3.png").arg(map).arg(taal).arg(vorm + 1));
            }
            Unload(f);
        }
    }

    // --- printing ---------------------------------------------------------

    void printsPagesWithTheHeaderRepeated() {
        // The recorder's page is shallow enough that eight pairs cannot fit on one page; the test
        // requires two or more pages.
        testsupport::RecordingPrinter printer{"Recorder", 11000, 4000};
        sys::SetPrinterOverride(&printer);
        QVERIFY(Open());
        prompts->answerPrint(true);
        frmVeldom12().cmdAfdrukken.Click();
        // After printing, the window and its print button are enabled again.
        QVERIFY(frmVeldom12().Enabled());
        QVERIFY(frmVeldom12().cmdAfdrukken.Enabled());
        const auto jobs = printer.EndedJobs();
        QCOMPARE(jobs.size(), 1);
        const auto& pages = jobs[0].pages;
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        int paren = 0;
        // Every page repeats the match title with the print date and the "Rang" heading, and holds
        // at least one pair. The counts over all pages must add up to the eight pairs.
        for (int i = 0; i < pages.size(); ++i) {
            const auto pic = pages[i].pictures.value(0);
            QVERIFY(pic.Texts().value(0).startsWith("Uitslag: Clubavond"));
            QVERIFY(pic.Texts().value(0).endsWith("afgedrukt op " + Vandaag()));
            QVERIFY(pic.Has("Rang"));
            int hier = 0;
            for (const QString& p : Paren) hier += pic.Has(p) ? 1 : 0;
            QVERIFY2(hier > 0, "a page holding only the header");
            paren += hier;
        }
        QCOMPARE(paren, 8);
    }

    void twoListsOverSeveralPagesHeadEachPageWithItsList() {
        testsupport::RecordingPrinter printer{"Recorder", 11000, 4300};
        sys::SetPrinterOverride(&printer);
        QVERIFY(Open());
        frmVeldom12().cmd2Lijnen.Click();
        prompts->answerPrint(true);
        frmVeldom12().cmdAfdrukken.Click();
        const auto jobs = printer.EndedJobs();
        QCOMPARE(jobs.size(), 1);
        const auto& pages = jobs[0].pages;
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        int paren = 0;
        bool oostWestVerder = false;
        for (int i = 0; i < pages.size(); ++i) {
            const auto pic = pages[i].pictures.value(0);
            int nz = 0, ow = 0;
            for (int p = 0; p < Paren.size(); ++p)
                if (pic.Has(Paren[p])) ++(p % 2 == 0 ? nz : ow);
            paren += nz + ow;
            // Each page names the list its rows belong to, with the column
            // headings, and no other list's name.
            QVERIFY2(nz + ow > 0, "a page without pairs");
            QCOMPARE(pic.Has("Uitslag Noord-Zuid lijn"), nz > 0);
            QCOMPARE(pic.Has("Uitslag Oost-West lijn"), ow > 0);
            QVERIFY(pic.Has("Rang") && pic.Has("Paren"));
            // No list title at the foot of a page without its rows.
            const QStringList t = pic.Texts();
            QVERIFY2(!t.last().startsWith("Uitslag"), qPrintable(t.join(" | ")));
            // Set when a later page holds only East-West rows, i.e. that list continued onto a
            // page of its own.
            if (i > 0 && ow > 0 && nz == 0) oostWestVerder = true;
        }
        QCOMPARE(paren, 8);
        QVERIFY(oostWestVerder);
    }

    void aTableTooWideIsNotPrinted() {
        // A page this narrow cannot take the table even in landscape. The message says so, and the
        // recorder gets no call at all, not even an empty job.
        testsupport::RecordingPrinter printer{"Recorder", 3000, 15500};
        sys::SetPrinterOverride(&printer);
        QVERIFY(Open());
        prompts->answerPrint(true);
        prompts->answer(platform::vbOK);
        frmVeldom12().cmdAfdrukken.Click();
        QCOMPARE(prompts->last().text, QString("De uitslag is te breed voor het papier, ook liggend.\nEr is niets afgedrukt."));
        QVERIFY(printer.calls.isEmpty());
        QVERIFY(frmVeldom12().Enabled());
    }

    void cancelThenPrint() {
        testsupport::RecordingPrinter printer;
        sys::SetPrinterOverride(&printer);
        QVERIFY(Open());
        // Cancelling the print dialog leaves the printer untouched and the button usable. The next
        // print is a single one-page job on the recorder's default page.
        prompts->answerPrint(false);
        frmVeldom12().cmdAfdrukken.Click();
        QVERIFY(printer.calls.isEmpty());
        QVERIFY(frmVeldom12().cmdAfdrukken.Enabled());
        prompts->answerPrint(true);
        frmVeldom12().cmdAfdrukken.Click();
        QCOMPARE(printer.EndedJobs().size(), 1);
        QCOMPARE(printer.EndedJobs()[0].pages.size(), 1);
    }

    void printsToThePdfPrinter() {
        // pdftotext from poppler-utils reads the PDF back, so without it the test is skipped.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils are not installed");
        QVERIFY(sys::SetCurrentPrinter(sys::PdfPrinterName()));
        QVERIFY(Open());
        frmVeldom12().cmd2Lijnen.Click();
        const QString pdf = home->file("uitslag.pdf");
        // The dialog answer picks landscape, and answerFile supplies the name of the PDF to write.
        prompts->answerPrint(true, [](platform::PrintDialogRequest& r) { r.landscape = true; });
        prompts->answerFile(pdf);
        frmVeldom12().cmdAfdrukken.Click();
        QCOMPARE(testsupport::PdfPages(pdf), 1);
        const QString tekst = testsupport::PdfText(pdf);
        for (const QString& p : Paren) QVERIFY2(tekst.contains(p), qPrintable(p + " in " + tekst));
        QVERIFY(tekst.contains("Uitslag Noord-Zuid lijn"));
        QVERIFY(tekst.contains("91.67%"));
        QVERIFY(tekst.contains("afgedrukt op " + Vandaag()));
        QVERIFY(testsupport::PdfPageSize(pdf).width() > testsupport::PdfPageSize(pdf).height());
        // The orientation the user chose is kept after the print.
        QCOMPARE(sys::Printer().PageOrientation(), sys::PrinterDevice::Orientation::Landscape);
        const QString kopie = qEnvironmentVariable("DROVIK_KEEP_PDF");
        if (!kopie.isEmpty()) QFile::copy(pdf, kopie);
    }

    void twoListsOnThePdfPrinterInBothLanguages() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils are not installed");
        QVERIFY(sys::SetCurrentPrinter(sys::PdfPrinterName()));
        // Forty pairs, one board: the two lists take more than a landscape page.
        const QString V = QStringLiteral("Veertig");
        QStringList paren;
        std::vector<QStringList> grid{{"", "1"}};
        for (int i = 1; i <= 40; ++i) {
            // Names are zero-padded to two digits, e.g. "07. Speler 7a - Speler 7b". The
            // matchpoints are i*7 mod 39: pair 6 gets 42 mod 39 = 3.
            paren << QStringLiteral("%1. Speler %2a - Speler %2b").arg(i, 2, 10, QLatin1Char('0')).arg(i);
            grid.push_back({paren.last(), QString::number(i * 7 % 39)});
        }
        grid.push_back({"", ""});
        QVERIFY(SchrijfParen(V, paren));
        QVERIFY(SchrijfSpellenAantal(V, 1));
        QVERIFY(SchrijfKlaar(V, "1"));
        QVERIFY(SchrijfOverzicht(V, grid));
        for (int taal : {10, 11}) {
            TaalNummer = taal;
            // Opened without a close callback.
            QVERIFY(ToonUitslagOverzicht(V));
            frmVeldom12().cmd2Lijnen.Click();
            const QString pdf = home->file(QStringLiteral("twee-lijsten-%1.pdf").arg(taal));
            prompts->answerPrint(true, [](platform::PrintDialogRequest& r) { r.landscape = true; });
            prompts->answerFile(pdf);
            frmVeldom12().cmdAfdrukken.Click();
            const int paginas = testsupport::PdfPages(pdf);
            QVERIFY2(paginas >= 2, qPrintable(QString::number(paginas)));
            // Words are grouped by page number, which starts at 1, so index 0 stays unused and the
            // vector holds one more entry than there are pages.
            QVector<QStringList> woorden(paginas + 1);
            for (const auto& w : testsupport::PdfWords(pdf)) woorden[w.page] << w.text;
            // A word such as "07." is a pair number. Odd numbers count towards North-South, even
            // numbers towards East-West.
            static const QRegularExpression nummer("^(\\d\\d)\\.$");
            int gezien = 0;
            for (int p = 1; p <= paginas; ++p) {
                int nz = 0, ow = 0;
                for (const QString& w : woorden[p]) {
                    const auto m = nummer.match(w);
                    if (m.hasMatch()) ++(m.captured(1).toInt() % 2 == 1 ? nz : ow);
                }
                gezien += nz + ow;
                // The list's own title and the column headings on every
                // page that holds its rows.
                QCOMPARE(woorden[p].contains(TaalTekst(8)), nz > 0);
                QCOMPARE(woorden[p].contains(TaalTekst(9)), ow > 0);
                QVERIFY(woorden[p].contains(TaalTekst(155)));
            }
            QCOMPARE(gezien, 40);
            const QString bewaar = qEnvironmentVariable("DROVIK_KEEP_PDF_DIR");
            if (!bewaar.isEmpty()) QFile::copy(pdf, bewaar + QStringLiteral("/twee-lijsten-%1.pdf").arg(taal));
            Unload(frmVeldom12());
        }
    }

    // --- mail -------------------------------------------------------------

    void mailsEveryPlayerWithAnAddress() {
        // Two provider entries both point at the sink, and taal.ini selects provider 1.
        testsupport::WriteTestFile(sys::programPath("MAIL.TXT"),
                                   testsupport::EncodeMailTxt({Bij(sink_.port()), Bij(sink_.port())}));
        SchrijfIni("Standaard", "provider", "1", sys::programPath("taal.ini"));
        prompts->discardRemaining();
        {
            // The main window is created under a separate script that does not report to the test,
            // so that the mail setup gets read. Afterwards MailOnbruikbaar must be false.
            PromptScript stil;
            stil.setReportToTest(false);
            frmVeldom01();
        }
        QVERIFY(!MailOnbruikbaar);
        EigenEmailAdres = "wedstrijdleider@example.test";
        QVERIFY(Open());
        const int voor = Mails();
        prompts->answer(platform::vbOK);
        frmVeldom12().cmdVerstuur.Click();
        QVERIFY2(MailFoutNummer == 0, qPrintable(MailFoutTekst));
        // Six entries: one no_reply and one without an address are skipped.
        QTRY_COMPARE(Mails(), voor + 4);
        QCOMPARE(prompts->last().text,
                 QString("Uitslag verstuurd naar 4 adres(sen).\n2 overgeslagen: geen adres of een no_reply-adres."));
        QStringList aan;
        for (int n = voor + 1; n <= voor + 4; ++n) {
            // The second line of a message's envelope file is its recipient.
            aan << QString::fromUtf8(ReadTestFile(Mail(n, "env"))).split('\n').value(1).trimmed();
            const QString kop = QString::fromUtf8(ReadTestFile(Mail(n, "headers")));
            QVERIFY2(kop.contains("Subject: " + frmVeldom12().Caption()), qPrintable(kop));
            QVERIFY(ReadTestFile(Mail(n, "names")).contains("Clubavond.html"));
            const QByteArray html = ReadTestFile(Mail(n, "att-0"));
            // The attached page carries the Paren names HTML-escaped ("&amp;", "&lt;", "&gt;") and
            // with their accented letters in UTF-8.
            QVERIFY(html.contains("01. Jan &amp; Piet - Zo\xc3\xab Dekker"));
            QVERIFY(html.contains("02. Anna &lt;A&gt; - Bram \xc3\x89\xc3\xa9n"));
        }
        QCOMPARE(aan, QStringList({"zoe@example.test", "jan@example.test", "dirk@example.test", "cees@example.test"}));
        // The first message greets its recipient, Zoë, by the name from the mail list.
        QVERIFY(QString::fromUtf8(ReadTestFile(Mail(voor + 1, "body"))).startsWith("Hallo Zoë,"));
        QCOMPARE(SessieNaam, W);
        QVERIFY(frmVeldom12().cmdVerstuur.Enabled());
        const QString kopie = qEnvironmentVariable("DROVIK_KEEP_HTML");
        if (!kopie.isEmpty()) QFile::copy(sys::programPath("html/Clubavond.html"), kopie);
    }

    void aFailedMailStopsAndSaysSo() {
        testsupport::WriteTestFile(sys::programPath("MAIL.TXT"),
                                   testsupport::EncodeMailTxt({Bij(sink_.port()), Bij(sink_.port())}));
        SchrijfIni("Standaard", "provider", "1", sys::programPath("taal.ini"));
        {
            PromptScript stil;
            stil.setReportToTest(false);
            frmVeldom01();
        }
        WriteTestFile(sys::programPath("resultaten/" + W + "/" + W + " mail.txt"),
                      "01. Jan|jan@example.test - Zoe|nobody@example.test\r\n"
                      "02. Anna|anna@example.test - Bram|bram@example.test\r\n");
        EigenEmailAdres = "wedstrijdleider@example.test";
        QVERIFY(Open());
        const int voor = Mails();
        // The first OK answers the refusal message, which names the address. The second answers
        // the summary.
        prompts->answer(platform::vbOK).answer(platform::vbOK);
        frmVeldom12().cmdVerstuur.Click();
        QVERIFY(MailFoutNummer != 0);
        QVERIFY(prompts->prompts()[0].text.contains("nobody@example.test"));
        // The refused recipient stops the mailing; everyone after it is named.
        QCOMPARE(prompts->last().text,
                 QString("0 van de 4 e-mails zijn verstuurd.\nNiet verstuurd aan:\n"
                         "Zoe <nobody@example.test> (foutnummer 550, de mailserver antwoordde: 550 5.1.1 "
                         "<nobody@example.test>: Recipient address rejected)\n"
                         "Jan <jan@example.test> (niet verstuurd: het versturen was gestopt)\n"
                         "Bram <bram@example.test> (niet verstuurd: het versturen was gestopt)\n"
                         "Anna <anna@example.test> (niet verstuurd: het versturen was gestopt)"));
        // No message reached the sink: sending stops at the refusal, and the summary lists every
        // recipient as not sent.
        QCOMPARE(Mails(), voor);
        QVERIFY(frmVeldom12().cmdVerstuur.Enabled());
    }

    void withoutOwnAddressTheListGoesOnTheDesktop() {
        QVERIFY(Open());
        // Yes puts the address list on the desktop; OK answers the closing message.
        prompts->answer(platform::vbYes).answer(platform::vbOK);
        frmVeldom12().cmdVerstuur.Click();
        QCOMPARE(prompts->prompts()[0].text,
                 QString("Kan geen e-mailadres van u vinden.\nMoet ik de e-mailadressen op uw bureaublad plaatsen?"));
        const QString pad = sys::desktopFolder() + "/Clubavond.txt";
        const QByteArray lijst = ReadTestFile(pad);
        // The desktop file starts with a greeting to Cees, then a ruled line and the addresses
        // joined with "; ", including a trailing one. It ends with the path of the results page.
        QVERIFY(lijst.startsWith("Hallo Cees,\r\n\r\n"));
        QVERIFY(lijst.contains("=======================================\r\n"
                               "zoe@example.test; jan@example.test; dirk@example.test; cees@example.test; \r\n\r\n"));
        QVERIFY(lijst.endsWith("html/Clubavond.html\r\n"));
        QVERIFY(prompts->last().text.startsWith("Er is geen e-mail verstuurd."));
        // Not overwritten without a question.
        WriteTestFile(pad, "eigen notities\r\n");
        // Yes to the desktop question, No to overwriting the existing file, OK to the final
        // message. The overwrite question is prompt 3 of the test, after the two of the first
        // round.
        prompts->answer(platform::vbYes).answer(platform::vbNo).answer(platform::vbOK);
        frmVeldom12().cmdVerstuur.Click();
        QVERIFY(prompts->prompts()[3].text.contains("Clubavond.txt"));
        QCOMPARE(prompts->last().text, QString("Er is niets verstuurd."));
        QCOMPARE(ReadTestFile(pad), QByteArray("eigen notities\r\n"));
        QFile::remove(pad);
    }

    // --- export -----------------------------------------------------------

    void exportsIntoTheSiblingFolder() {
        // Any existing folder makes the export available. The series text built with " 6 " gives
        // the button caption "&Exporteer naar CVN 6".
        CvnMap = home->file("wine/drive_c/Program Files (x86)/Corvani");
        QVERIFY(QDir().mkpath(CvnMap));
        CvnSerie = TaalTekst(49) + " 6 " + TaalTekst(50);
        QVERIFY(Open());
        auto& f = frmVeldom12();
        QVERIFY(f.cmdExporteer.Visible());
        QCOMPARE(f.cmdExporteer.Caption(), QString("&Exporteer naar CVN 6"));
        // The export is started from the two-list form. It leaves the window in the one-list form
        // with its 9 rows.
        f.cmd2Lijnen.Click();
        prompts->answer(platform::vbOK);
        f.cmdExporteer.Click();
        QCOMPARE(prompts->last().text, QString("Exporteer naar CVN 6 klaar"));
        QCOMPARE(prompts->last().title, QString("Uitslag"));
        QCOMPARE(f.cmd2Lijnen.Tag(), QString("0"));
        QCOMPARE(f.msfgResultaat.Rows(), 9);
        // The export goes into Pandel/<match>/ under CvnMap.
        const QString map = CvnMap + "/Pandel/" + W + "/";
        // 8 pairs and 3 boards, one number per line.
        QCOMPARE(ReadTestFile(map + "informatie.txt"), QByteArray("8\r\n3\r\n"));
        QVERIFY(ReadTestFile(map + W + ".uitslag").startsWith("1~07. Karel - Lies [3]~5~6~n~11.00~91.67%\r\n"));
        // The board 1 slip written one field per line, with the pair numbers "1 - 2" split into
        // "1" and "2".
        QCOMPARE(ReadTestFile(map + "Spel 001.txt"), QByteArray("1\r\n2\r\n3S=\r\n\r\n140\r\n-140\r\n6\r\n0\r\n"));
        // A failure names the file and is not reported as done.
        QFile::remove(map + "Naam.txt");
        // A folder put in place of Naam.txt makes the second export fail on that file.
        QVERIFY(QDir().mkpath(map + "Naam.txt"));
        prompts->answer(platform::vbOK);
        f.cmdExporteer.Click();
        QVERIFY(prompts->last().text.startsWith("Exporteren is mislukt voor:\n" + map + "Naam.txt: "));
        // One line for the one file, naming it once with its reason.
        QCOMPARE(prompts->last().text.count(map), 1);
        QVERIFY2(prompts->last().text.contains("is a folder, not a file"), qPrintable(prompts->last().text));
        QVERIFY(f.cmdExporteer.Enabled());
    }

    // A board file that cannot be read (a folder, a FIFO, a cut-short file
    // in its place) is named with its reason in the one failure box, and
    // the export is not told done; the other boards go to the sibling
    // folder, and the board's file of the export before is gone.
    void exportNamesABoardItCouldNotCopy_data() {
        using testsupport::InPlaats;
        QTest::addColumn<InPlaats>("wat");
        QTest::addColumn<QString>("reden");
        // Each row names what replaces board 2's file and a piece of the reason the failure
        // message must contain.
        QTest::newRow("folder") << InPlaats::Map << QString("kan niet worden gelezen. ");
        QTest::newRow("FIFO") << InPlaats::Fifo << QString(": is not a regular file");
        QTest::newRow("cut short") << InPlaats::Afgekapt << QString("is geen geldig bestand van deze wedstrijd (regel 2).");
    }
    void exportNamesABoardItCouldNotCopy() {
        QFETCH(testsupport::InPlaats, wat);
        QFETCH(QString, reden);
        CvnMap = home->file("Corvani");
        QVERIFY(QDir().mkpath(CvnMap));
        CvnSerie = TaalTekst(49) + " 6 " + TaalTekst(50);
        // Boards 2 and 3 get two tables each, so the first export writes a file for every board.
        for (int b = 2; b <= 3; ++b)
            QVERIFY(BewaarSpel(W, b, {{"1 - 2", "3S=", "", "140", "-140", "6", "0"}, {"3 - 4", "4H=", "", "420", "-420", "6", "0"}},
                               TaalTekst(141), false));
        QVERIFY(Open());
        auto& f = frmVeldom12();
        prompts->answer(platform::vbOK);
        f.cmdExporteer.Click();
        QCOMPARE(prompts->last().text, QString("Exporteer naar CVN 6 klaar"));
        const QString map = CvnMap + "/Pandel/" + W + "/";
        QVERIFY(ReadTestFile(map + "Spel 002.txt").startsWith("1\r\n2\r\n3S=\r\n"));

        // Board 2's file is replaced by the row's obstacle. The three removed export files must be
        // written again, while the old "Spel 002.txt" stays to show it gets deleted.
        testsupport::ZetInPlaats(sys::programPath("resultaten/" + W + "/Spel 02 Drovik.txt"), wat);
        for (const char* naam : {"Spel 001.txt", "Spel 003.txt", "Naam.txt"}) QVERIFY(QFile::remove(map + naam));
        prompts->answer(platform::vbOK);
        f.cmdExporteer.Click();
        // Two prompts in all: one for each export.
        QCOMPARE(prompts->count(), 2);
        const QString tekst = prompts->last().text;
        // Exactly three lines: the failure heading, the board left uncopied, and the file with its
        // reason.
        QVERIFY2(tekst.startsWith("Exporteren is mislukt voor:\nSpel 2 is niet gekopieerd; CVN heeft voor dit spel "
                                  "geen uitslag.\nHet bestand Spel 02 Drovik.txt ") &&
                     tekst.contains(reden) && tekst.count('\n') == 2,
                 qPrintable(tekst));
        QCOMPARE(prompts->last().icon(), int(platform::vbExclamation));
        QCOMPARE(ReadTestFile(map + "Spel 001.txt"), QByteArray("1\r\n2\r\n3S=\r\n\r\n140\r\n-140\r\n6\r\n0\r\n"));
        QVERIFY(ReadTestFile(map + "Spel 003.txt").startsWith("1\r\n2\r\n3S=\r\n"));
        QCOMPARE(ReadTestFile(map + "Naam.txt"), QByteArray("Clubavond\r\n"));
        // The board's file from the earlier export is gone, so CVN has no result for that board.
        QVERIFY(!QFileInfo::exists(map + "Spel 002.txt"));
        QVERIFY(f.cmdExporteer.Enabled());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with init and cleanup
// around each.
QTEST_MAIN(TestFrmVeldom12)
#include "test_frmveldom12.moc"
