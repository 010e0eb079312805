// The results entry window opened from the main window: a group saved as a
// match, a whole session of 8 pairs and 24 boards typed key by key in both
// entry modes (with a repeated entry, a copied row, a re-edited row, a
// swapped pair, a table that did not play and an adjusted score), closed,
// reopened and found as entered; in Dutch and in English. Then the sound
// behaviour around it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "system/Paths.h"
#include "platform/prompts/Prompt.h"
#include "results/ContractNotatie.h"
#include "results/frmVeldom11.h"
#include "results/frmVeldom12.h"
#include "results/frmVeldom13.h"
#include "results/InvoerRegels.h"
#include "results/Matchpunten.h"
#include "results/SchrijfWachtrij.h"
#include "results/Score.h"
#include "results/StartWedstrijd11.h"
#include "results/VulAlleSpellen11.h"
#include "results/WedstrijdBestanden.h"
#include "saveas/frmVeldom02.h"
#include "shared/BasVeldom.h"
#include "shared/GroepBestand.h"
#include "support/MailTxtFixture.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;

namespace {

// One table of the expected session: the entry as it should stand (Dutch
// letters), or an adjusted score.
struct Tafel {
    // The pair caption expected in lblPaar, "N - M"; the swap on board 4 turns it round to "2 -
    // 1".
    QString paar;
    // The entry typed, always in Dutch letters; InTaal converts it for English. It is cleared for
    // an adjusted row.
    QString invoer;
    // When arbNZ is not empty, VergelijkSpel expects these two captions in the contract labels,
    // expects empty score labels, and skips scoring.
    QString arbNZ, arbOW;
};

// Twelve entries, picked by (3*b + 5*t) % 12 for board b and table t. For example, board 1 table 0
// gives index 3, "4hc!n", which the hand-checked 590 at the end relies on. Board 2 table 0 and
// board 14 table 0 both give index 6, the pass "p".
const QStringList Contracten = {"4scz", "3h+1n", "3a-1w", "4hc!n", "3a-2!!w", "2s+1!n",
                                "p",    "1a+1!!n", "6acn", "2r-1o", "5kcz",   "3ac!o"};

// The entry in the letters of the language (the strain is the only letter
// that differs).
QString InTaal(QString invoer, int taal) {
    // Only the second character can be the strain, because every level here is one digit. For
    // example, "2r-1o" becomes "2d-1o" in English (taal 11) and "5kcz" becomes "5ccz". One-letter
    // entries such as "p" or "n" pass through unchanged.
    if (taal == 11 && invoer.size() > 1) {
        if (invoer[1] == QLatin1Char('r')) invoer[1] = QLatin1Char('d');
        else if (invoer[1] == QLatin1Char('k')) invoer[1] = QLatin1Char('c');
    }
    return invoer;
}

// Types into the contract box's real widget. An empty text sends no keys, so Tik(f, "", true)
// presses Return on an empty box. A failing QVERIFY here only leaves this helper.
void Tik(frmVeldom11Form& f, const QString& tekst, bool enter = false) {
    QWidget* w = f.txtContract.widget();
    QVERIFY(w);
    if (!tekst.isEmpty()) QTest::keyClicks(w, tekst);
    if (enter) QTest::keyClick(w, Qt::Key_Return);
}

}  // namespace

// Each test runs against a private home folder: init begins it, cleanup ends it, and home->file
// resolves paths inside it.
class TestFrmVeldom11 : public QObject {
    Q_OBJECT

    testsupport::VensterThuis home;

    // Must run before the window opens, because VolledigeSessie then expects TaalNummer to equal
    // the number written. The values used are 10 for Dutch and 11 for English.
    void SchrijfTaal(int taal) {
        testsupport::WriteTestFile(home->file("taal.ini"),
                                   QByteArray("[Taal]\r\nnummer=") + QByteArray::number(taal) + "\r\n");
    }
    // The name is passed as the failure message, so a missing list entry shows which one.
    void Kies(ListBox& lijst, const QString& naam) { QVERIFY2(KiesInLijst(lijst, naam), qPrintable(naam)); }
    // Save-as goes through the frmVeldom02 dialog. DoEvents lets the window process the new match
    // before the caller continues.
    void SlaOpAls(frmVeldom11Form& f, const QString& naam) {
        f.cmdOpslaanAls.Click();
        QVERIFY(frmVeldom02_IsLoaded());
        frmVeldom02().txtBestandsNaam.SetText(naam);
        frmVeldom02().cmdOK.Click();
        DoEvents();
    }
    // Opens a new match `naam` from a fresh group of `paren` pairs and
    // starts it.
    frmVeldom11Form& NieuweWedstrijd(const QString& naam, int paren, int spellen = 24) {
        // The scroll bar runs inverted: the label shows 48 minus its value. SetValue(48 - 24)
        // therefore gives 24 boards, and the group is rewritten fresh for every match.
        SchrijfTestGroep(QStringLiteral("Groep"), paren);
        frmVeldom11Form& f = OpenInvoer();
        Kies(f.lstGroepen, "Groep");
        SlaOpAls(f, naam);
        f.vscrAantal.SetValue(48 - spellen);
        f.cmdStart.Click();
        return f;
    }

    // The slip as the window shows it, compared with the tables expected.
    void VergelijkSpel(frmVeldom11Form& f, int bord, const std::vector<Tafel>& tafels, int taal) {
        // Builds each table's expected captions independently of the window. An adjusted score
        // goes straight into the contract labels. A one-letter entry (pass or not played) shows
        // its slip text on both sides. Any other entry shows only on the declaring side, scored
        // with the board's vulnerability. The rows are then matchpointed together.
        const QString A = uitslag::NotatieAlfabet(taal);
        std::vector<uitslag::SlipRegel> regels;
        for (int i = 0; i < int(tafels.size()); ++i) {
            const Tafel& t = tafels[i];
            QCOMPARE(f.lblPaar[i].Caption(), t.paar);
            QString nz, ow, snz, sow;
            if (!t.arbNZ.isEmpty()) {
                nz = t.arbNZ;
                ow = t.arbOW;
            } else {
                const QString invoer = InTaal(t.invoer, taal);
                const auto c = uitslag::LeesContract(invoer, A);
                QVERIFY(c);
                const QString slip = uitslag::SlipTekst(invoer);
                // A one-letter entry carries no declarer, so it shows on both sides rather than on
                // one.
                if (invoer.size() == 1) nz = ow = slip;
                else if (c->NoordZuid()) nz = slip;
                else ow = slip;
                const uitslag::ScoreUitkomst s =
                    uitslag::BerekenScore(invoer, A, uitslag::KwetsbaarCodeVanBord(bord));
                QVERIFY(s.gelukt);
                snz = s.nz;
                sow = s.ow;
            }
            QCOMPARE(f.lblContractNZ[i].Caption(), nz);
            QCOMPARE(f.lblContractOW[i].Caption(), ow);
            QCOMPARE(f.lblScoreNZ[i].Caption(), snz);
            QCOMPARE(f.lblScoreOW[i].Caption(), sow);
            // Rows are collected in table order, so the matchpoint result's index i lines up with
            // slip row i.
            regels.push_back({t.paar, nz, ow, snz, sow});
        }
        const uitslag::MpUitkomst mp = uitslag::BerekenMatchpunten(regels);
        QVERIFY(mp.Gelukt());
        for (int i = 0; i < int(tafels.size()); ++i) {
            QCOMPARE(f.lblMPNZ[i].Caption(), mp.mpNZ[i]);
            QCOMPARE(f.lblMPOW[i].Caption(), mp.mpOW[i]);
            // paarNZ and paarOW give the grid row of each pair. After a swap, the matchpoints
            // follow the pair, not the table.
            QCOMPARE(f.msfgResultaat.TextMatrix(mp.paarNZ[i], bord), mp.mpNZ[i]);
            QCOMPARE(f.msfgResultaat.TextMatrix(mp.paarOW[i], bord), mp.mpOW[i]);
        }
        // The grid's last row holds the board's total.
        QCOMPARE(f.msfgResultaat.TextMatrix(f.msfgResultaat.Rows() - 1, bord), mp.totaal);
    }

    // Passes the first `tafels` free tables of the open board (immediate
    // mode).
    void Pas(frmVeldom11Form& f, int tafels) {
        // No Return is sent, so this only works in immediate mode, where each "p" completes the
        // next free row.
        for (int t = 0; t < tafels; ++t) Tik(f, "p");
    }
    // Board 0 is passed for files that belong to the whole match rather than to one board.
    QString WedstrijdBestand(uitslag::WedstrijdBestand soort, const QString& naam, int bord = 0) {
        return uitslag::SchrijfPad(soort, naam, bord);
    }

    // Runs a whole session of 8 pairs (4 tables) and 24 boards. Boards 1 to 12 use immediate mode
    // and boards 13 to 24 use Enter mode. Special cases are placed on fixed boards. Then the
    // window is closed and reopened, and every board is compared again.
    void VolledigeSessie(int taal) {
        SchrijfTaal(taal);
        // One PromptScript covers the whole session; only the swap on board 4 may prompt, as the
        // count checks after the loop and at the end confirm.
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd(QStringLiteral("Dinsdag"), 8);
        QCOMPARE(TaalNummer, taal);
        QVERIFY(f.fraScoreBriefjes.Visible());
        // 25 columns are the pair names plus 24 boards. 10 rows are the header, 8 pairs and the
        // total row.
        QCOMPARE(f.msfgResultaat.Cols(), 25);
        QCOMPARE(f.msfgResultaat.Rows(), 10);
        QCOMPARE(f.msfgResultaat.TextMatrix(1, 0), QStringLiteral("01. Speler 1a - Speler 1b"));

        // Indexed by board number 1 to 24; index 0 stays unused.
        std::vector<std::vector<Tafel>> verwacht(25);
        for (int b = 1; b <= 24; ++b) {
            const bool metEnter = b > 12;
            // chkEnter is set once and stays on for boards 13 to 24.
            if (b == 13) f.chkEnter.SetValue(1);
            f.cmdSpel_Click(b);
            QCOMPARE(f.fraScoreBriefjes.Caption().left(TaalTekst(64).size()), TaalTekst(64));
            std::vector<Tafel> tafels;
            for (int t = 0; t < 4; ++t) {
                // 4 tables sit pairs "1 - 2", "3 - 4", "5 - 6" and "7 - 8".
                Tafel tafel{QStringLiteral("%1 - %2").arg(2 * t + 1).arg(2 * t + 2), Contracten[(3 * b + 5 * t) % 12], {}, {}};
                // The prompt names the table being entered.
                QVERIFY2(f.lblContract.Caption().contains(tafel.paar), qPrintable(f.lblContract.Caption()));
                // Pair 5 sits North-South at table 2, so board 5 leaves grid cell (5, 5) empty
                // after the reopen.
                if (b == 5 && t == 2) tafel.invoer = "n";
                if (b == 2 && t == 1) {
                    // Immediate mode: Enter repeats the last contract. A
                    // passed-out table is no contract: Enter places nothing
                    // there, and the table is typed.
                    Tik(f, "", true);
                    // Table 0 of board 2 gets index 6, the pass, so the one-letter branch is the
                    // one taken. Return leaves row 1 empty, and "3acn" is typed instead.
                    tafel.invoer = tafels[0].invoer;
                    if (tafel.invoer.size() == 1) {
                        QCOMPARE(f.lblContractNZ[1].Caption(), QString());
                        QCOMPARE(f.lblContractOW[1].Caption(), QString());
                        QVERIFY(f.lblContract.Caption().contains(tafel.paar));
                        tafel.invoer = "3acn";
                        Tik(f, tafel.invoer);
                    }
                    // The expected entry drops the typed declarer letter and ends in 'n' or 'o',
                    // chosen from the side of table 0's entry read in Dutch letters.
                    if (tafel.invoer.size() > 1) tafel.invoer.chop(1), tafel.invoer += QLatin1Char(
                        uitslag::LeesContract(tafels[0].invoer, uitslag::NotatieAlfabet(10))->NoordZuid() ? 'n' : 'o');
                    tafels.push_back(tafel);
                    continue;
                }
                // Table 0 of board 14 is again index 6, "p", so Return copies a pass. The expected
                // entry stays "p" because the one-letter rewrite is skipped.
                if (b == 14 && t == 1) {
                    // Enter mode: Enter on the empty box copies the last row.
                    Tik(f, "", true);
                    tafel.invoer = tafels[0].invoer;
                    if (tafel.invoer.size() > 1) tafel.invoer.chop(1), tafel.invoer += QLatin1Char(
                        uitslag::LeesContract(tafels[0].invoer, uitslag::NotatieAlfabet(10))->NoordZuid() ? 'n' : 'o');
                    tafels.push_back(tafel);
                    continue;
                }
                if (b == 7 && t == 3) {
                    // The last table gets an adjusted score; the timer then
                    // matchpoints the board.
                    QVERIFY(f.cmdArbitrale.Enabled());
                    // The tag is the row the adjusted score will fill, here row 3, the last table.
                    QCOMPARE(f.cmdArbitrale.Tag(), QStringLiteral("3"));
                    f.cmdArbitrale.Click();
                    QVERIFY(frmVeldom13_IsLoaded());
                    // The entry window stays disabled while the adjusted-score dialog is open, and
                    // is enabled again once that dialog has unloaded.
                    QVERIFY(!f.Enabled());
                    frmVeldom13Form& a = frmVeldom13();
                    QTest::keyClicks(a.txtNZ.widget(), "60");
                    QTest::keyClick(a.txtNZ.widget(), Qt::Key_Return);
                    QTest::keyClicks(a.txtOW.widget(), "40");
                    QTest::keyClick(a.txtOW.widget(), Qt::Key_Return);
                    DoEvents();
                    QVERIFY(!frmVeldom13_IsLoaded());
                    QVERIFY(f.Enabled());
                    tafel.invoer.clear();
                    tafel.arbNZ = "60.00%";
                    tafel.arbOW = "40.00%";
                    tafels.push_back(tafel);
                    // KlaarVlaggen holds one '0' or '1' per board at index board - 1, so index 6
                    // is board 7. QTRY waits because the timer, not the dialog, completes the
                    // board.
                    QTRY_COMPARE(KlaarVlaggen.at(6), QLatin1Char('1'));
                    QVERIFY(!f.timAllesKlaar.Enabled());
                    continue;
                }
                QString getypt = InTaal(tafel.invoer, taal);
                // Typed rewrites: "=" gives "+", "1" after the made mark "!".
                if (b == 6 && t == 0) getypt = "4hc1n", tafel.invoer = "4hc!n";
                if (b == 6 && t == 1) getypt = "3a=1n", tafel.invoer = "3a+1n";
                Tik(f, getypt, metEnter);
                // The box is emptied after each accepted entry, in both modes.
                QCOMPARE(f.txtContract.Text(), QString());
                tafels.push_back(tafel);
            }
            // Re-edit: a row cleared by the left button and typed again.
            if (b == 3) {
                // Table 1 of board 3 held "3a-1w" (index (9 + 5) % 12 = 2), played by West, so its
                // North-South label is empty. The left click still clears the whole row, and the
                // board falls back to not done until the row is typed again.
                QCOMPARE(KlaarVlaggen.at(2), QLatin1Char('1'));
                f.lblContractNZ_MouseDown(1, vbLeftButton, 0, 0, 0);
                QCOMPARE(f.lblContractNZ[1].Caption(), QString());
                QCOMPARE(f.lblContractOW[1].Caption(), QString());
                QCOMPARE(KlaarVlaggen.at(2), QLatin1Char('0'));
                QVERIFY(f.lblContract.Caption().contains("3 - 4"));
                tafels[1].invoer = "2s+1!n";
                Tik(f, InTaal(tafels[1].invoer, taal));
                QCOMPARE(KlaarVlaggen.at(2), QLatin1Char('1'));
            }
            // Swap: the right button turns "1 - 2" into "2 - 1".
            if (b == 4) {
                prompts.answer(vbYes);
                // Table 0 of board 4 is "4scz" (index 0), played North-South. The click goes to
                // whichever label shows the contract.
                if (f.lblContractNZ[0].Caption().isEmpty())
                    f.lblContractOW_MouseDown(0, vbRightButton, 0, 0, 0);
                else
                    f.lblContractNZ_MouseDown(0, vbRightButton, 0, 0, 0);
                QCOMPARE(prompts.last().text, TaalTekst(143));
                QCOMPARE(f.lblPaar[0].Caption(), QStringLiteral("2 - 1"));
                tafels[0].paar = "2 - 1";
            }
            // Every board is done after its fourth table, whichever path its rows took.
            QCOMPARE(KlaarVlaggen.at(b - 1), QLatin1Char('1'));
            VergelijkSpel(f, b, tafels, taal);
            verwacht[b] = tafels;
        }
        QVERIFY(f.cmdUitslag.Enabled());
        QCOMPARE(KlaarVlaggen, QString(24, QLatin1Char('1')));
        // The swap confirmation on board 4 is the only prompt in the whole session.
        QCOMPARE(prompts.count(), 1);

        // Close from the entry stage (Back, Back), reopen, start, compare.
        f.cmdTerug.Click();
        QVERIFY(!f.fraScoreBriefjes.Visible());
        f.cmdTerug.Click();
        DoEvents();
        QVERIFY(!frmVeldom11_IsLoaded());
        QVERIFY(frmVeldom01().Enabled());
        frmVeldom11Form& g = OpenInvoer();
        // The match is picked by name, and its stored board count of 24 is read back.
        Kies(g.lstUitslagen, "Dinsdag");
        QCOMPARE(g.lblAantal.Caption(), QStringLiteral("24"));
        g.cmdStart.Click();
        QVERIFY(g.cmdUitslag.Enabled());
        for (int b = 1; b <= 24; ++b) {
            // Done boards show grey (0xC0C0C0); boards not done stay white (0xFFFFFF), as the
            // clearing test shows.
            QCOMPARE(g.cmdSpel[b].BackColor(), qint64(0xC0C0C0));
            g.cmdSpel_Click(b);
            VergelijkSpel(g, b, verwacht[b], taal);
        }
        // Not played on board 5: its row has no matchpoints, the others are
        // rescaled.
        QCOMPARE(g.msfgResultaat.TextMatrix(5, 5), QString());
        g.cmdSpel_Click(1);
        // Hand-checked: board 1 (nobody vulnerable), table 1: four hearts
        // doubled by North, made: 590 for North-South.
        QCOMPARE(verwacht[1][0].invoer, QStringLiteral("4hc!n"));
        // 4 hearts is 120 in trick points, doubled to 240. Adding 300 for a game not vulnerable
        // and 50 for making a doubled contract gives 590.
        QCOMPARE(g.lblScoreNZ[0].Caption(), QStringLiteral("590"));
        QCOMPARE(g.lblScoreOW[0].Caption(), QStringLiteral("-590"));
        QCOMPARE(prompts.count(), 1);
    }

private slots:
    void initTestCase() {
        SetupApplication(*qApp);
        // Installs an end handler that does nothing for the whole run.
        SetEndHandler([] {});
    }
    void init() {
        home.Begin();
        // These are program-wide values. Clearing them stops one test's session name leaking into
        // the next, since several tests compare SessieNaam.
        AanroepScherm = 0;
        SessieNaam.clear();
        SessieBestand.clear();
    }
    void cleanup() {
        home.Einde();
    }

    // Language 10 is Dutch.
    void wholeSessionDutch() { VolledigeSessie(10); }
    // Language 11 is English; InTaal converts the expected entries to its letters.
    void wholeSessionEnglish() { VolledigeSessie(11); }

    // The group list shows each file as the composer does: its name without
    // the extension, a dot inside the name kept, so the file chosen opens.
    // A sort box left grey lists nothing.
    void groupNamesWithADotOpenTheirOwnFile() {
        SchrijfTestGroep("Club.A", 3);
        SchrijfTestGroep("Club", 2);
        frmVeldom11Form& f = OpenInvoer();
        // Ordered by file name: "Club.A.txt" before "Club.txt".
        QCOMPARE(f.lstGroepen.Items(), QStringList({"Club.A", "Club"}));
        // The caption adds the number of groups listed.
        QCOMPARE(f.fraGroepen.Caption(), TaalTekst(62) + " (2)");
        Kies(f.lstGroepen, "Club.A");
        QCOMPARE(f.lstParen.ListCount(), 3);
        Kies(f.lstGroepen, "Club");
        QCOMPARE(f.lstParen.ListCount(), 2);
        // Value 1 reverses the order. Value 2, the grey state, empties the list and drops the
        // count from the caption.
        f.chkSorteer(0).SetValue(1);
        QCOMPARE(f.lstGroepen.Items(), QStringList({"Club", "Club.A"}));
        f.chkSorteer(0).SetValue(2);
        QCOMPARE(f.lstGroepen.Items(), QStringList());
        QCOMPARE(f.fraGroepen.Caption(), TaalTekst(62));
    }

    void saveAsSelectsTheNewMatchByItsExactName() {
        testsupport::PromptScript prompts;
        // A bare folder is enough to list a match under its name.
        QDir().mkpath(home->file("resultaten/Club 1"));
        SchrijfTestGroep("Groep", 4);
        frmVeldom11Form& f = OpenInvoer();
        f.chkSorteer(1).SetValue(1);  // reverse order: "Club 1" stands before "Club"
        QCOMPARE(f.lstUitslagen.Items(), QStringList({"Club 1"}));
        Kies(f.lstGroepen, "Groep");
        QVERIFY(f.cmdOpslaanAls.Enabled());
        QVERIFY(!f.cmdStart.Enabled());
        // The new name is a prefix of an existing match, "Club 1", so this checks that the exact
        // name is selected, not the first match that starts with it.
        SlaOpAls(f, "Club");
        QCOMPARE(f.lstUitslagen.Items(), QStringList({"Club 1", "Club"}));
        QCOMPARE(SessieNaam, QStringLiteral("Club"));
        QCOMPARE(f.fraUitslagen.Caption(), TaalTekst(129) + ": Club");
        QCOMPARE(f.lstParen.ListCount(), 4);
        QCOMPARE(f.lstParen.List(2), QStringLiteral("03. Speler 3a - Speler 3b"));
        QVERIFY(f.cmdStart.Enabled());
        // The match holds the pairs and a copy of the group as mail list.
        QCOMPARE(testsupport::ReadTestFile(home->file("resultaten/Club/Club mail.txt")),
                 testsupport::ReadTestFile(groep::GroepPad("Groep")));
        QCOMPARE(prompts.count(), 0);
    }

    void saveAsRefusedOverwriteKeepsTheMatchWhole() {
        testsupport::PromptScript prompts;
        SchrijfTestGroep("Groep", 4);
        testsupport::WriteTestFile(home->file("resultaten/Oud/Oud.txt"), "01. A - B\r\n02. C - D\r\n");
        testsupport::WriteTestFile(home->file("resultaten/Oud/Oud mail.txt"), "01. A|a@x - B|b@x\r\n");
        frmVeldom11Form& f = OpenInvoer();
        Kies(f.lstGroepen, "Groep");
        // The first answer refuses the overwrite, and the OK answers the message that follows it.
        prompts.answer(vbNo).answer(vbOK);
        SlaOpAls(f, "Oud");
        // Prompt 1 is the second prompt shown; the stored text marks its line breaks with '|'.
        QCOMPARE(prompts.prompts().at(1).text, TaalTekst(128).replace('|', '\n'));
        // A refused overwrite selects no session, and both old files keep their exact bytes.
        QCOMPARE(SessieNaam, QString());
        QCOMPARE(testsupport::ReadTestFile(home->file("resultaten/Oud/Oud mail.txt")),
                 QByteArray("01. A|a@x - B|b@x\r\n"));
        QCOMPARE(testsupport::ReadTestFile(home->file("resultaten/Oud/Oud.txt")),
                 QByteArray("01. A - B\r\n02. C - D\r\n"));
    }

    void boardCountsRaisedAndLowered() {
        testsupport::PromptScript prompts;
        testsupport::WriteTestFile(home->file("resultaten/W/W.txt"), "01. A - B\r\n02. C - D\r\n");
        // Match W claims 20 boards, all done.
        testsupport::WriteTestFile(home->file("resultaten/W/W.spellen"), "20\r\n");
        testsupport::WriteTestFile(home->file("resultaten/W/W klaar.txt"), QByteArray(20, '1') + "\r\n");
        // The done boards have their slips on disk (one table, passed out)
        // and their matchpoints in the overview.
        for (int b = 1; b <= 20; ++b)
            testsupport::WriteTestFile(home->file(QStringLiteral("resultaten/W/Spel %1 Drovik.txt").arg(b, 2, 10, QChar('0'))),
                                       "1 - 2~P~P~0~0~0~0\r\n");
        QByteArray overzicht = "", nullen = "";
        for (int b = 1; b <= 20; ++b) overzicht += "~" + QByteArray::number(b), nullen += "~0";
        testsupport::WriteTestFile(home->file("resultaten/W/W overzicht.txt"),
                                   overzicht + "\r\n01. A - B" + nullen + "\r\n02. C - D" + nullen + "\r\n" + nullen + "\r\n");
        testsupport::WriteTestFile(home->file("resultaten/Vreemd/Vreemd.txt"), "01. A - B\r\n02. C - D\r\n");
        // 60 boards is over the limit of 48, so choosing this match must be refused.
        testsupport::WriteTestFile(home->file("resultaten/Vreemd/Vreemd.spellen"), "60\r\n");
        frmVeldom11Form& f = OpenInvoer();
        // With nothing chosen yet, the count shows the default of 24.
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("24"));
        // A count beyond 48 is refused with a message; the count stays.
        prompts.answer(vbOK);
        Kies(f.lstUitslagen, "Vreemd");
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("24"));
        Kies(f.lstUitslagen, "W");
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("20"));
        // Lowering asks first; No stays in the choice stage.
        f.vscrAantal.SetValue(48 - 18);
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("18"));
        prompts.answer(vbNo);
        f.cmdStart.Click();
        // The question names the current count, 20.
        QVERIFY(prompts.last().text.contains("20"));
        QVERIFY(!f.fraScoreBriefjes.Visible());
        // Raising pads the done flags with "0" and stores them.
        f.vscrAantal.SetValue(48 - 22);
        f.cmdStart.Click();
        QVERIFY(f.fraScoreBriefjes.Visible());
        // Raising 20 to 22 keeps the twenty '1' flags and adds two '0' flags for the new boards.
        QCOMPARE(KlaarVlaggen, QString(20, '1') + "00");
        // Without this wait, the file could still hold the old flags.
        uitslag::WachtOp();  // the flags are written behind
        QCOMPARE(testsupport::ReadTestFile(home->file("resultaten/W/W klaar.txt")), QByteArray(20, '1') + "00\r\n");
        QCOMPARE(testsupport::ReadTestFile(home->file("resultaten/W/W.spellen")), QByteArray("22\r\n"));
        // Board buttons are indexed by board number, so 22 is shown and 23 is hidden.
        QVERIFY(f.cmdSpel[22].Visible());
        QVERIFY(!f.cmdSpel[23].Visible());
        // Boards 21 and 22 are not done yet, so the results button stays disabled.
        QVERIFY(!f.cmdUitslag.Enabled());
        // The spinner wraps at both ends.
        f.cmdTerug.Click();
        Kies(f.lstUitslagen, "W");
        // The scroll value -1 would mean 49 boards, and it wraps to 1. Value 48 would mean 0
        // boards, and it wraps to 48.
        f.vscrAantal.SetValue(-1);
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("1"));
        f.vscrAantal.SetValue(48);
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("48"));
        // The two prompts are the refusal of Vreemd and the lowering question.
        QCOMPARE(prompts.count(), 2);
    }

    // One board fewer is a lowering too and asks first; the same count
    // asks nothing.
    void loweringByOneBoardAsksFirst() {
        testsupport::PromptScript prompts;
        testsupport::WriteTestFile(home->file("resultaten/W/W.txt"), "01. A - B\r\n02. C - D\r\n");
        testsupport::WriteTestFile(home->file("resultaten/W/W.spellen"), "20\r\n");
        frmVeldom11Form& f = OpenInvoer();
        Kies(f.lstUitslagen, "W");
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("20"));
        f.vscrAantal.SetValue(48 - 19);
        QCOMPARE(f.lblAantal.Caption(), QStringLiteral("19"));
        prompts.answer(vbNo);
        f.cmdStart.Click();
        QCOMPARE(prompts.count(), 1);
        // The question names the old count, 20.
        QVERIFY(prompts.last().text.contains("20"));
        QVERIFY(!f.fraScoreBriefjes.Visible());
        f.vscrAantal.SetValue(48 - 20);
        f.cmdStart.Click();
        // Going back to 20 is not a lowering, so no second question appears.
        QCOMPARE(prompts.count(), 1);
        QVERIFY(f.fraScoreBriefjes.Visible());
    }

    void moreThanFortyPairsAreRefusedAtStart() {
        testsupport::PromptScript prompts;
        testsupport::WriteTestFile(home->file("resultaten/W/W.txt"), "01. A - B\r\n02. C - D\r\n");
        frmVeldom11Form& f = OpenInvoer();
        Kies(f.lstUitslagen, "W");
        // Adding items 3 to 41 to the two pairs already there makes 41 pairs in the list.
        for (int i = 3; i <= 41; ++i) f.lstParen.AddItem(QStringLiteral("%1. X - Y").arg(i));
        prompts.answer(vbOK);
        f.cmdStart.Click();
        QVERIFY(prompts.last().text.contains("41"));
        QVERIFY(!f.fraScoreBriefjes.Visible());
        // The refusal leaves the window in the choice stage, with Start still enabled for another
        // try.
        QVERIFY(f.cmdStart.Enabled());
    }

    void timerStopsAndKeepsToItsBoard() {
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd("W", 6);
        f.cmdSpel_Click(1);
        Tik(f, "p");
        // The timer is only checked for being enabled; what it does when it fires is tested below.
        f.StartAllesKlaar();
        QVERIFY(f.timAllesKlaar.Enabled());
        f.cmdSpel_Click(2);
        // Opening another board stops the timer started for board 1.
        QVERIFY(!f.timAllesKlaar.Enabled());
        f.StartAllesKlaar();
        f.cmdTerug.Click();
        // Leaving the entry stage also stops it.
        QVERIFY(!f.timAllesKlaar.Enabled());
        Kies(f.lstUitslagen, "W");
        f.cmdStart.Click();
        f.cmdSpel_Click(1);
        f.StartAllesKlaar();
        // The board on the slip changed without a click: the timer stops
        // and matchpoints nothing.
        f.cmdSpel[0].SetTag("3");
        QTest::qWait(250);
        QVERIFY(!f.timAllesKlaar.Enabled());
        // Board 3's flag stays '0', so nothing was matchpointed for the wrong board.
        QCOMPARE(KlaarVlaggen.at(2), QLatin1Char('0'));
        QCOMPARE(prompts.count(), 0);
    }

    void enterModeKeepsAnIncompleteEntryAndThePromptFollowsTheFreeRow() {
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd("W", 8);
        f.chkEnter.SetValue(1);
        f.cmdSpel_Click(1);
        prompts.answer(vbOK);
        // "3h" lacks a declarer, so Return reports it with text 304, where '~' stands for the
        // entry. The incomplete text stays in the box for finishing.
        Tik(f, "3h", true);
        QCOMPARE(prompts.last().text, TaalTekst(304).replace('~', "3h"));
        QCOMPARE(f.txtContract.Text(), QStringLiteral("3h"));
        QCOMPARE(f.lblContractNZ[0].Caption(), QString());
        // "cz" completes the kept "3h" into "3hcz".
        Tik(f, "cz", true);
        QCOMPARE(f.lblContractNZ[0].Caption(), QStringLiteral("3HC"));
        Tik(f, "p", true);
        Tik(f, "p", true);
        // The two passes fill rows 1 and 2, so row 3 ("7 - 8") is free.
        QVERIFY(f.lblContract.Caption().contains("7 - 8"));
        // Row 0 re-edited: the next entry goes there, then the prompt names
        // the first row still free, not the row after the one just filled.
        f.lblContractNZ_MouseDown(0, vbLeftButton, 0, 0, 0);
        QVERIFY(f.lblContract.Caption().contains("1 - 2"));
        Tik(f, "4scz", true);
        QCOMPARE(f.lblContractNZ[0].Caption(), QStringLiteral("4SC"));
        QVERIFY(f.lblContract.Caption().contains("7 - 8"));
        // The adjusted-score button's tag follows the same free row, 3.
        QCOMPARE(f.cmdArbitrale.Tag(), QStringLiteral("3"));
        // Enter on the empty box copies the row scored last into the first
        // free row, scored and saved.
        Tik(f, "", true);
        QCOMPARE(f.lblContractNZ[3].Caption(), QStringLiteral("4SC"));
        // 4 spades made on board 1, nobody vulnerable, is 120 + 300 = 420.
        QCOMPARE(f.lblScoreNZ[3].Caption(), QStringLiteral("420"));
        // The copied row is the fourth, so board 1 is done.
        QCOMPARE(KlaarVlaggen.at(0), QLatin1Char('1'));
        std::vector<uitslag::SpelRij> rijen;
        // The copy is saved, not only shown: the slip file on disk has all four rows.
        QVERIFY(uitslag::LeesSpelUitslag("W", 1, uitslag::NotatieAlfabet(), rijen).Gelukt());
        QCOMPARE(rijen.size(), size_t(4));
        QCOMPARE(rijen[3].scoreNZ, QStringLiteral("420"));
        // The only prompt was the incomplete-entry message.
        QCOMPARE(prompts.count(), 1);
    }

    void keyRulesOfTheContractBox() {
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd("W", 8);
        f.cmdSpel_Click(1);
        Tik(f, "8");
        // "8" is refused as a level.
        QCOMPARE(f.txtContract.Text(), QString());
        Tik(f, "3x");
        // After the level, 'x' is refused, so only "3" remains.
        QCOMPARE(f.txtContract.Text(), QStringLiteral("3"));
        Tik(f, "a1");
        // A digit right after the strain is refused.
        QCOMPARE(f.txtContract.Text(), QStringLiteral("3a"));
        Tik(f, "-9");
        QCOMPARE(f.txtContract.Text(), QStringLiteral("3a-9"));
        f.txtContract.SetText("");
        prompts.answer(vbYes);
        // "11" after "-" triggers question 142. Yes rewrites the second '1' as "!", as the next
        // check shows.
        Tik(f, "5a-11");
        QCOMPARE(prompts.last().text, TaalTekst(142));
        QCOMPARE(f.txtContract.Text(), QStringLiteral("5a-1!"));
        f.txtContract.SetText("");
        prompts.answer(vbNo);
        // No keeps the digits as typed.
        Tik(f, "5a-11");
        QCOMPARE(f.txtContract.Text(), QStringLiteral("5a-11"));
        f.txtContract.SetText("");
        // A capital "N" is not accepted; only the lowercase "n" marks a table not played.
        Tik(f, "N");
        QCOMPARE(f.txtContract.Text(), QString());
        QCOMPARE(f.lblContractNZ[0].Caption(), QString());
        Tik(f, "n");
        QCOMPARE(f.lblContractNZ[0].Caption(), QStringLiteral("N"));
        QCOMPARE(f.lblContractOW[0].Caption(), QStringLiteral("N"));
        // The not-played mark shows "N" on both contract labels and a lowercase "n" as the score.
        QCOMPARE(f.lblScoreNZ[0].Caption(), QStringLiteral("n"));
        QCOMPARE(prompts.count(), 2);
    }

    void clearingABoardRemovesItsFilesAndFlag() {
        testsupport::PromptScript prompts;
        // Cleared so this test starts from an empty CvnMap.
        CvnMap.clear();
        frmVeldom11Form& f = NieuweWedstrijd("W", 4);
        f.cmdSpel_Click(2);
        // 4 pairs make 2 tables, so two passes complete board 2.
        Pas(f, 2);
        QCOMPARE(KlaarVlaggen.at(1), QLatin1Char('1'));
        const QString spel = WedstrijdBestand(uitslag::WedstrijdBestand::SpelUitslag, "W", 2);
        // The board's file is written in the background, so the wait comes before checking that it
        // exists.
        uitslag::WachtOp();
        QVERIFY(QFile::exists(spel));
        QVERIFY(!f.msfgResultaat.TextMatrix(1, 2).isEmpty());
        prompts.answer(vbNo);
        // No keeps the file.
        f.cmdWisSpel.Click();
        QVERIFY(QFile::exists(spel));
        prompts.answer(vbYes);
        f.cmdWisSpel.Click();
        // Text 151 puts the board number in place of '~' and marks line breaks with '|'.
        QCOMPARE(prompts.last().text, TaalTekst(151).replace('~', "2").replace('|', '\n'));
        QVERIFY(!QFile::exists(spel));
        QCOMPARE(KlaarVlaggen.at(1), QLatin1Char('0'));
        QCOMPARE(f.msfgResultaat.TextMatrix(1, 2), QString());
        QCOMPARE(f.cmdSpel[2].BackColor(), qint64(0xFFFFFF));
        // Clearing rewrites the stored flags, and board 2's flag there is now '0'.
        QVERIFY(testsupport::ReadTestFile(WedstrijdBestand(uitslag::WedstrijdBestand::Klaar, "W")).startsWith("00"));
        f.cmdSpel_Click(2);
        // Opening board 2 again shows an empty slip.
        QCOMPARE(f.lblContractNZ[0].Caption(), QString());
        QCOMPARE(KlaarVlaggen.at(1), QLatin1Char('0'));
    }

    void rescoreStaysOnItsBoardAndAnAdjustedRowOnlySwaps() {
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd("W", 6);
        // With this box on, completing a board opens the next board that is not done.
        f.chkNieuwSpel.SetValue(1);
        f.cmdSpel_Click(1);
        Tik(f, "4scz");
        Tik(f, "3a-1w");
        Tik(f, "p");
        // Done: the next unfinished board opens.
        QCOMPARE(f.cmdSpel[0].Tag(), QStringLiteral("2"));
        f.cmdSpel_Click(1);
        QCOMPARE(f.cmdSpel[0].Tag(), QStringLiteral("1"));
        prompts.answer(vbYes);
        // Row 1 holds "3a-1w", played by West, so the right click goes on the East-West label.
        f.lblContractOW_MouseDown(1, vbRightButton, 0, 0, 0);
        QCOMPARE(prompts.last().text, TaalTekst(143));
        QCOMPARE(f.lblPaar[1].Caption(), QStringLiteral("4 - 3"));
        // Rescoring after the swap stays on board 1 and does not jump to the next open board.
        QCOMPARE(f.cmdSpel[0].Tag(), QStringLiteral("1"));
        // One down, not vulnerable, gives North-South 50.
        QCOMPARE(f.lblScoreNZ[1].Caption(), QStringLiteral("50"));
        // Pair 4 now sat North-South on board 1: its grid row holds the
        // North-South matchpoints of that table.
        QCOMPARE(f.msfgResultaat.TextMatrix(4, 1), f.lblMPNZ[1].Caption());
        // A right click on the other side's empty label asks nothing.
        f.lblContractNZ_MouseDown(1, vbRightButton, 0, 0, 0);
        QCOMPARE(prompts.count(), 1);
        // An adjusted row: only the pairs change, nothing is scored.
        f.chkNieuwSpel.SetValue(0);
        // The left click clears row 2's pass, so the adjusted score fills that row.
        f.lblContractNZ_MouseDown(2, vbLeftButton, 0, 0, 0);
        f.cmdArbitrale.Click();
        QTest::keyClicks(frmVeldom13().txtNZ.widget(), "55");
        QTest::keyClicks(frmVeldom13().txtOW.widget(), "45");
        frmVeldom13().cmdOK.Click();
        QTRY_COMPARE(KlaarVlaggen.at(0), QLatin1Char('1'));
        prompts.answer(vbYes);
        // The swap changes only the pairs: the adjusted 55.00% stays on the North-South label, and
        // the matchpoints move to pair 6's grid row.
        f.lblContractNZ_MouseDown(2, vbRightButton, 0, 0, 0);
        QCOMPARE(f.lblPaar[2].Caption(), QStringLiteral("6 - 5"));
        QCOMPARE(f.lblContractNZ[2].Caption(), QStringLiteral("55.00%"));
        QCOMPARE(f.lblMPNZ[2].Caption(), QStringLiteral("2.2"));
        QCOMPARE(f.msfgResultaat.TextMatrix(6, 1), QStringLiteral("2.2"));
        QCOMPARE(f.cmdSpel[0].Tag(), QStringLiteral("1"));
        QCOMPARE(prompts.count(), 2);
    }

    void aFailedWriteIsReportedAndTheBoardIsNotDone() {
        testsupport::PromptScript prompts;
        frmVeldom11Form& f = NieuweWedstrijd("W", 4);
        // A folder in the place of the board's file: it cannot be written.
        QDir().mkpath(WedstrijdBestand(uitslag::WedstrijdBestand::SpelUitslag, "W", 1));
        prompts.answer(vbOK);
        f.cmdSpel_Click(1);
        QCOMPARE(prompts.count(), 1);
        // The failed write is reported once, as soon as the board opens, naming the file.
        QVERIFY(prompts.last().text.contains("Spel 01 Drovik.txt"));
        // Told when the board opened, the file's refused writes are no
        // news, however many contracts are typed.
        Tik(f, "p");
        DoEvents();
        Tik(f, "p");
        DoEvents();
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(KlaarVlaggen.at(0), QLatin1Char('0'));
        // cmdSpel[1] is board 1's button, still white because the board is not done.
        QCOMPARE(f.cmdSpel[1].BackColor(), qint64(0xFFFFFF));
        // The done flags cannot be written: the board stays not done.
        QDir().rmdir(WedstrijdBestand(uitslag::WedstrijdBestand::SpelUitslag, "W", 1));
        QFile::remove(WedstrijdBestand(uitslag::WedstrijdBestand::Klaar, "W"));
        // The slip file can now be written, but the done-flag file cannot, because a folder sits
        // in its place.
        QDir().mkpath(WedstrijdBestand(uitslag::WedstrijdBestand::Klaar, "W"));
        f.cmdSpel_Click(2);
        prompts.answer(vbOK);
        // Board 2's two passes complete its slip, and writing the flags then fails.
        Pas(f, 2);
        DoEvents();
        // The message names the done-flag file.
        QVERIFY(prompts.last().text.contains("klaar"));
        QCOMPARE(KlaarVlaggen.at(1), QLatin1Char('0'));
        QCOMPARE(f.cmdSpel[2].BackColor(), qint64(0xFFFFFF));
        QCOMPARE(prompts.count(), 2);
    }

    void englishLegendsAgreeWithTheEnglishAlphabet() {
        SchrijfTaal(11);
        frmVeldom11Form& f = OpenInvoer();
        const QString A = uitslag::NotatieAlfabet(11);
        // Every example shown must read as a complete entry in the English letters.
        for (const QString& v : f.lblVoorbeeld.Caption().split(", "))
            QVERIFY2(uitslag::BeoordeelTekst(v, A) == uitslag::Stand::Compleet, qPrintable(v));
        for (const QString& deel : f.lblBiedingen.Caption().split(", ")) {
            const QString letter = deel.section('=', 1).trimmed();
            // Each legend part has the form "x=letter", and its letter must be among characters 10
            // to 14 of the English alphabet.
            QVERIFY2(letter.size() == 1 && A.mid(10, 5).contains(letter), qPrintable(deel));
        }
        QVERIFY(f.lblLeider.Caption().contains("o=East"));
        QCOMPARE(f.chkSorteer(1).Caption(), QStringLiteral("Sort high-l&ow"));
    }

    void dutchSortBoxesHaveTheirOwnAccessKeys() {
        frmVeldom11Form& f = OpenInvoer();
        // The two Dutch sort boxes use different access keys, h and a.
        QCOMPARE(f.chkSorteer(0).Caption(), QStringLiteral("Sorteer &hoog-laag"));
        QCOMPARE(f.chkSorteer(1).Caption(), QStringLiteral("Sorteer hoog-l&aag"));
        f.chkSorteer(1).SetValue(1);
        // The caption flips with the box value and keeps its access key on the same a.
        QCOMPARE(f.chkSorteer(1).Caption(), QStringLiteral("Sorteer l&aag-hoog"));
    }

    void closingFromTheEntryStageWritesTheOverview() {
        // 7 pairs give 3 tables (see Tafels(7)), so slip rows 0 to 2 are shown and row 3 is
        // hidden.
        frmVeldom11Form& f = NieuweWedstrijd("W", 7, 5);
        QCOMPARE(f.lblPaar[2].Visible(), true);
        QCOMPARE(f.lblPaar[3].Visible(), false);
        // Unloading straight from the entry stage writes the overview.
        Unload(f);
        const QList<QByteArray> regels =
            testsupport::ReadTestFile(WedstrijdBestand(uitslag::WedstrijdBestand::Overzicht, "W")).split('\n');
        // Splitting on '\n' leaves an empty last element. The 9 lines are the header, 7 pairs and
        // the totals line.
        QCOMPARE(regels.size() - 1, 9);
        QCOMPARE(regels[0], QByteArray("~1~2~3~4~5\r"));
        // No board was played, so the totals line has only separators.
        QCOMPARE(regels[8], QByteArray("~~~~~\r"));
        QVERIFY(frmVeldom01().Enabled());
    }

    void fillerCompletesEveryBoard() {
        // Dutch letters: the filler's contracts are written in them.
        frmVeldom11Form& f = NieuweWedstrijd("W", 10, 6);
        // Fills all 6 boards of the 10-pair match; every flag is then '1' and every total is
        // filled.
        VulAlleSpellenIn(f, 7);
        QCOMPARE(KlaarVlaggen, QStringLiteral("111111"));
        QVERIFY(f.cmdUitslag.Enabled());
        for (int b = 1; b <= 6; ++b) QVERIFY(!f.msfgResultaat.TextMatrix(f.msfgResultaat.Rows() - 1, b).isEmpty());
        // The program has no hidden button for it.
        for (Control* c : f.Controls()) QVERIFY(c->Name() != QStringLiteral("cmdVulAlleSpellenIn"));
    }

    void theOverviewButtonShowsTheMatchJustEntered() {
        frmVeldom11Form& f = NieuweWedstrijd("W", 10, 6);
        VulAlleSpellenIn(f, 7);
        QVERIFY(f.cmdUitslag.Enabled());
        // Called directly, so the overview opens on the match just filled.
        f.cmdUitslag_Click();
        // The overview reads what was just entered from the match folder and
        // this window waits, disabled, until it closes.
        QVERIFY(frmVeldom12_IsLoaded());
        QVERIFY(frmVeldom12().Visible());
        QVERIFY(!f.Enabled());
        QCOMPARE(SessieNaam, QStringLiteral("W"));
        Unload(frmVeldom12());
        QVERIFY(f.Enabled());
    }

    void rulesOfTheSlip() {
        using invoer::SlipRij;
        // The first field enables a row: row 3 is disabled, and it counts neither as free nor as
        // filled.
        std::vector<SlipRij> r = {{true, "4S", ""}, {true, "", ""}, {true, "", ""}, {false, "", ""}};
        QCOMPARE(invoer::EersteVrijeRij(r), 1);
        QCOMPARE(invoer::GevuldeRijen(r), 1);
        r[1].contractOW = "P";
        r[2].contractNZ = "60.00%";
        // Row 1 holds a pass and row 2 an adjusted score, both count as filled, and the only empty
        // row is disabled, so no row is free.
        QCOMPARE(invoer::EersteVrijeRij(r), -1);
        QCOMPARE(invoer::GevuldeRijen(r), 3);
        QCOMPARE(invoer::Tafels(7), 3);
        // 44 pairs give 20 tables, not 22.
        QCOMPARE(invoer::Tafels(44), 20);
        // Row 19 seats pairs 2 × 19 + 1 and 2 × 19 + 2.
        QCOMPARE(invoer::OntwerpPaar(19), QStringLiteral("39 - 40"));
        QCOMPARE(invoer::WisselPaar("5 - 6"), QStringLiteral("6 - 5"));
        QCOMPARE(invoer::WisselPaar("6 - 5"), QStringLiteral("5 - 6"));
        // A text without " - " comes back unchanged.
        QCOMPARE(invoer::WisselPaar("x"), QStringLiteral("x"));
        const QString nl = uitslag::NotatieAlfabet(10);
        // The side that holds the contract sets the declarer letter: North-South gives N and
        // East-West gives O. A pass repeats as P, and adjusted scores give nothing to repeat.
        QCOMPARE(invoer::HerhaalInvoer("3H+1", "", nl), QStringLiteral("3H+1N"));
        QCOMPARE(invoer::HerhaalInvoer("", "3A-1", nl), QStringLiteral("3A-1O"));
        QCOMPARE(invoer::HerhaalInvoer("P", "P", nl), QStringLiteral("P"));
        QCOMPARE(invoer::HerhaalInvoer("60.00%", "40.00%", nl), QString());
        // The flags are padded with '0' or cut to the count; the 'x' beyond the two '1' flags
        // becomes '0' too.
        QCOMPARE(invoer::PasKlaarAan("11x", 5), QStringLiteral("11000"));
        QCOMPARE(invoer::PasKlaarAan("111111", 4), QStringLiteral("1111"));
        // Gives the 1-based number of the first board not done, or 0 when every board is done.
        QCOMPARE(invoer::EersteOpenSpel("1101"), 3);
        QCOMPARE(invoer::EersteOpenSpel("11"), 0);
        // Maps vulnerability codes 1 to 4 to language text numbers.
        QCOMPARE(invoer::KwetsbaarTekstNummer(1), 7);
        QCOMPARE(invoer::KwetsbaarTekstNummer(2), 105);
        QCOMPARE(invoer::KwetsbaarTekstNummer(3), 106);
        QCOMPARE(invoer::KwetsbaarTekstNummer(4), 107);
    }
};

QTEST_MAIN(TestFrmVeldom11)
#include "test_frmveldom11.moc"
