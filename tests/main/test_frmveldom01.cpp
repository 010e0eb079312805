// The main window offscreen: start-up, a generator run, the board display,
// the spinners and the deal set list.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

#include "deal/GeverKwetsbaar.h"
#include "deal/SpelBestand.h"
#include "main/frmVeldom01.h"
#include "main/Opstart.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "system/FileTestHelpers.h"
#include "system/Paths.h"
#include "system/PdfPrinter.h"
#include "platform/Screen.h"
#include "shared/BasVeldom.h"
#include "shared/Instellingen.h"
#include "shared/PdfMap.h"
#include "support/MailTxtFixture.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;
using namespace sys;

namespace {

// The header line of every set file these tests write: six '~'-separated fields. A loaded set puts
// it in lstSpellenSet ahead of the boards, so lstSpellenSet holds one entry more than
// lstSpellenSet1 (25 for 24 boards), and its six fields are what runOfOneAndOf48Boards counts.
QString Kop() { return "Renonce: 1~Singelton: 2~Doubelton: 3~7 kaart: 4~8 Kaart: 5~9 Kaart: 6"; }

// Builds the lines of a set file: Kop() and then n board lines of 21 '~'-separated fields each: a
// three-digit board number, 16 hand fields and four seat fields. For n = 2 the lines are the
// header, "001~AT1~-~…~-~Noord(10)~Oost(10)~Zuid(10)~West" and the same with "002" and "AT2".
QStringList SetRegels(int n) {
    QStringList r{Kop()};
    for (int b = 1; b <= n; ++b) {
        // Adding 1000 and keeping the last three digits pads the number: board 1 gives "1001" and
        // then "001", board 48 gives "048". This holds for boards up to 999.
        QStringList f{QString::number(b + 1000).right(3)};
        // Only the first hand field holds cards, "AT" and the board number; the other 15 hold "-".
        // loadingASet shows "AT1" as "A101", with the T shown as "10".
        for (int i = 0; i < 16; ++i) f << (i == 0 ? QString("AT%1").arg(b) : QString("-"));
        // West has no points in brackets, so for a loaded set lblPunten[3] shows "()".
        f << "Noord(10)" << "Oost(10)" << "Zuid(10)" << "West";
        r << f.join('~');
    }
    return r;
}

}  // namespace

// Each test gets a fresh program folder from init, opens the main window itself and reads back
// through the same taal.ini that the window writes to.
class TestFrmVeldom01 : public QObject {
    Q_OBJECT
    testsupport::VensterThuis home;
    // Any prompt a test does not expect fails it instead of waiting.
    std::unique_ptr<testsupport::PromptScript> geenVragen;
    // Counts calls of the end handler set in initTestCase. That handler stands in for ending the
    // process, so keys() can check that Esc asks for exactly one end. init sets it back to zero.
    int ends = 0;

    // Writes into the test's own taal.ini. Written before Open, a value is what the start reads.
    // Written after Open, it stands for a change made while the window runs.
    void Ini(const QString& sectie, const QString& sleutel, const QString& waarde) {
        SchrijfIni(sectie, sleutel, waarde, home->file("taal.ini"));
    }
    // LeesIni leaves its result in the global IniWaarde, so the value has to be taken right after
    // the call. The tests compare a key that was never written with an empty string.
    QString IniLees(const QString& sectie, const QString& sleutel) {
        LeesIni(sectie, sleutel, home->file("taal.ini"));
        return IniWaarde;
    }
    // Shows the window and returns the same instance that frmVeldom01() hands out. The showing is
    // what reads the settings a test wrote before it.
    frmVeldom01Form& Open() {
        frmVeldom01().Show();
        return frmVeldom01();
    }
    // Files go where the program looks: the deal set folder, whatever its case.
    static QString Pad(const QString& naam) { return programPath("Spellen/" + naam + ".txt"); }
    // Makes the Spellen folder under programFolder() before writing the set, because the write
    // itself gets only a path. A failed QVERIFY here returns from this helper only, so the calling
    // test goes on.
    void Bewaar(const QString& naam, const QStringList& regels) {
        QString map = programFolder() + "/Spellen";
        MaakMappen(map);
        QVERIFY(spel::SchrijfSpelSet(Pad(naam), regels));
    }
    // Refills lstSpellen first so that sets saved after Open are listed. Selecting the index is
    // what loads the set. If the name is not listed, the QVERIFY fails but the caller carries on.
    void Kies(frmVeldom01Form& f, const QString& naam) {
        f.VulSpelBestanden();
        const int i = f.lstSpellen.Items().indexOf(naam);
        QVERIFY(i >= 0);
        f.lstSpellen.SetListIndex(i);
    }

    // Every board of the last run has a hand with points in lo..hi.
    void ElkSpelBinnen(frmVeldom01Form& f, int lo, int hi) {
        // An empty last run fails here, so the loop below cannot pass without checking any board.
        QVERIFY(f.lstSpellenSet1.ListCount() > 0);
        for (int i = 0; i < f.lstSpellenSet1.ListCount(); ++i) {
            bool binnen = false;
            for (int w = 0; w < 4; ++w) {
                // Fields 17 to 20 of a record are the seat fields. For "Noord(10)", section('(',
                // 1) gives "10)" and chopped(1) gives "10", which is 10.
                const int p = f.lstSpellenSet1.List(i).section('~', 17 + w, 17 + w).section('(', 1).chopped(1).toInt();
                // A board passes when any one of its four seats lies in lo..hi, both ends
                // included.
                binnen = binnen || (p >= lo && p <= hi);
            }
            QVERIFY2(binnen, qPrintable(f.lstSpellenSet1.List(i)));
        }
    }

private slots:
    // Runs once for the whole class. The end handler counts instead of ending, so the test process
    // outlives a window that asks to end the program.
    void initTestCase() {
        SetupApplication(*qApp);
        SetEndHandler([this] { ++ends; });
    }
    // A new home for every test, and a fresh PromptScript each time, so an unexpected prompt in
    // one test does not carry over into the next.
    void init() {
        home.Begin({.taal = 0});
        geenVragen = std::make_unique<testsupport::PromptScript>();
        ends = 0;
    }
    // Ends the home first, while the no-prompt script is still in place.
    void cleanup() {
        home.Einde();
        geenVragen.reset();
    }

    // The spinners count downwards. vscrSpellen value v shows 48 − v boards (24 gives 24, 0 gives
    // 48), and the point spinners show 40 − v (vscrMin 28 shows 12).
    void startUpDefaults() {
        frmVeldom01Form& f = Open();
        QVERIFY(f.Caption().startsWith("Velmora Drovik "));
        QCOMPARE(f.lblSpellen.Caption(), QString("24"));
        QCOMPARE(f.vscrSpellen.Value(), 24);
        QCOMPARE(f.lstSpelNummers.List(0), QString("48"));
        QCOMPARE(f.lblMin.Caption(), QString("12"));
        QCOMPARE(f.vscrMin.Value(), 28);
        QCOMPARE(f.lblMax.Caption(), QString("24"));
        // Without the key the ten shows as "10", and box and setting agree
        // after the activation reloaded the settings.
        QCOMPARE(f.chkTien.Value(), 0);
        QVERIFY(!Tien);
        QCOMPARE(f.lblWind[0].Caption(), QString("Noord"));
        QCOMPARE(f.lblGever.Caption(), QString("Gever:"));
        QCOMPARE(f.fraSpellen.Caption(), QString("Spelbestanden"));
        QVERIFY(QDir(home->file("resultaten")).exists());
        QVERIFY(IniLees("Mappen", "PDF Map").endsWith("/PDF"));
        QVERIFY(!EigenaarNaam.isEmpty());
        QCOMPARE(CvnMap, QString());
        // Every hub button whose window exists is usable from the start.
        for (CommandButton* b : {&f.cmdNamen, &f.cmdVerstuur, &f.cmdInvoeren, &f.cmdInstellingen,
                                 &f.cmdPrinterInstellingen, &f.cmdMAILTXT, &f.cmdGroepen})
            QVERIFY2(b->Enabled(), qPrintable(b->Name()));
        // Unlike the hub buttons above, Print starts disabled on a fresh start.
        QVERIFY(!f.cmdAfdrukken.Enabled());
    }

    // A program folder whose path holds a letter the settings file cannot
    // hold starts without a word about the PDF folder, which the user never
    // set; the built-in printer saves in the folder's own PDF folder.
    void aFolderNameOutsideTheCodePageStartsWithoutAWord() {
        // This folder name cannot be written into taal.ini, and DROVIK_HOME below makes it the
        // program folder for this start.
        const QString map = home->file(QString::fromUtf8("Łódź"));
        QVERIFY(QDir().mkpath(map));
        qputenv("DROVIK_HOME", map.toUtf8());
        testsupport::WriteWorkingMailTxt();
        Open();
        DoEvents();
        QCOMPARE(geenVragen->count(), 0);
        LeesIni("Mappen", "PDF Map", map + "/taal.ini");
        // The start stored no PDF folder at all, not even a mangled one.
        QCOMPARE(IniWaarde, QString());
        // The printer's folder is set up by this call, so it has to come before PdfFolder() is
        // read.
        KoppelPdfMap();
        QCOMPARE(PdfFolder(), map + "/PDF");
    }

    void storedSettingsAtStartUp() {
        Ini("Standaard", "Spellen", "60");
        Ini("Tien", "Tien", "1");
        // This minimum cannot fit the rules. It is shown below as the pair 19/21, which meets the
        // minimum-below-maximum order and the sum of at most 40 that pointSpinners shows.
        Ini("Punten", "MinimaalPunten", "40");  // breaks the rules
        // The organiser's name for e-mail signs the results.
        Ini("Standaard", "Naam voor e-mail", " Jan Jansen ");
        // The fake prefix is removed when the test ends. CvnMap below turning out to be its
        // Corvani folder shows that the start looked through WINEPREFIX.
        QTemporaryDir wine;
        QDir().mkpath(wine.filePath("drive_c/Program Files/Corvani"));
        QFile exe(wine.filePath("drive_c/Program Files/Corvani/Ravosc.exe"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.write("MZ");
        exe.close();
        qputenv("WINEPREFIX", wine.path().toLocal8Bit());
        frmVeldom01Form& f = Open();
        // Unset right after the start, so the prefix affects this start only and no later test.
        qunsetenv("WINEPREFIX");
        // The stored 60 matches no item in the board list, so the spinner keeps its default of 24.
        QCOMPARE(f.lblSpellen.Caption(), QString("24"));  // 60 matches no item
        QCOMPARE(f.vscrSpellen.Value(), 24);
        QCOMPARE(f.chkTien.Value(), 1);
        QVERIFY(Tien);
        QCOMPARE(f.lblMin.Caption(), QString("19"));  // inside the spinner rules
        QCOMPARE(f.lblMax.Caption(), QString("21"));
        QCOMPARE(EigenaarNaam, QString("Jan Jansen"));
        QCOMPARE(CvnMap, wine.filePath("drive_c/Program Files/Corvani"));
        QCOMPARE(CvnSerie, TaalTekst(49) + " 5 " + TaalTekst(50));
    }

    // A stored window no hand can meet is shown inside the spinner rules,
    // as the settings window shows it and Start deals it; the file keeps its
    // text until a step.
    void storedPointWindowIsShownInsideTheRulesAndNotWritten() {
        Ini("Punten", "MinimaalPunten", "40");
        Ini("Standaard", "Spellen", "6");
        frmVeldom01Form& f = Open();
        // The stored minimum of 40 is shown as 19, and both the label and the list entry at the
        // spinner's value agree on it.
        QCOMPARE(f.lblMin.Caption(), QString("19"));
        QCOMPARE(f.lstMinimaal.List(f.vscrMin.Value()), QString("19"));
        QCOMPARE(f.lblMax.Caption(), QString("21"));
        QCOMPARE(f.lstMaximaal.List(f.vscrMax.Value()), QString("21"));
        QCOMPARE(MinimaalPunten, 19);
        // Showing the pair inside the rules wrote nothing: the file still holds the text 40, and
        // no maximum was added.
        QCOMPARE(IniLees("Punten", "MinimaalPunten"), QString("40"));
        QCOMPARE(IniLees("Punten", "MaximaalPunten"), QString());
        f.cmdStart_Click();
        QCOMPARE(f.lstSpellenSet1.ListCount(), 6);
        ElkSpelBinnen(f, 19, 21);
        // A second activation shows the same pair and still writes nothing.
        f.Form_Activate();
        QCOMPARE(f.lblMin.Caption(), QString("19"));
        QCOMPARE(IniLees("Punten", "MinimaalPunten"), QString("40"));
        QCOMPARE(IniLees("Punten", "MaximaalPunten"), QString());
    }

    // A step of either spinner stores the pair as it is shown, so a window
    // edited by hand outside the rules is never stored the wrong way round.
    void aStepStoresThePointWindowAsShown() {
        Ini("Punten", "MinimaalPunten", "25");
        Ini("Punten", "MaximaalPunten", "30");
        frmVeldom01Form& f = Open();
        // 25/30 sums to 55, over the limit of 40, so the pair shows as 19/21.
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption(), QString("19/21"));
        // Raising the spinner value lowers the points, 21 → 20. The step stores the shown pair
        // 19/20 and not the hand-written 25/30.
        f.vscrMax.SetValue(f.vscrMax.Value() + 1);  // one step down
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption(), QString("19/20"));
        QCOMPARE(IniLees("Punten", "MinimaalPunten") + "/" + IniLees("Punten", "MaximaalPunten"), QString("19/20"));
        f.Form_Activate();
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption(), QString("19/20"));

        Ini("Punten", "MinimaalPunten", "3");
        Ini("Punten", "MaximaalPunten", "2");
        // With 3/2 stored, the maximum must lie above the minimum, so the pair shows as 3/4.
        f.Form_Activate();
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption(), QString("3/4"));
        // A minimum of 4 would meet the maximum of 4, so the shown pair stays 3/4. The step still
        // writes that pair over the hand-written 3/2.
        f.vscrMin.SetValue(f.vscrMin.Value() - 1);  // one step up
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption(), QString("3/4"));
        QCOMPARE(IniLees("Punten", "MinimaalPunten") + "/" + IniLees("Punten", "MaximaalPunten"), QString("3/4"));
    }

    // A maximum that is not a number reads as 0, shown as the nearest
    // window the rules allow.
    void maximumThatIsNoNumberRunsWithTheNearestWindow() {
        Ini("Punten", "MaximaalPunten", "veel");
        Ini("Standaard", "Spellen", "4");
        frmVeldom01Form& f = Open();
        QCOMPARE(f.lblMax.Caption(), QString("13"));  // 0, inside the rules: above the minimum 12
        QCOMPARE(MaximaalPunten, 13);
        f.cmdStart_Click();
        QCOMPARE(f.lstSpellenSet1.ListCount(), 4);
        ElkSpelBinnen(f, 12, 13);
        // No step happened, so the text that is not a number is left in the file.
        QCOMPARE(IniLees("Punten", "MaximaalPunten"), QString("veel"));
    }

    // A FIFO where taal.ini belongs neither hangs the start nor is replaced:
    // the user is told once and the defaults apply.
    void fifoSettingsFileIsReportedNotWaitedOn() {
        // Opening a FIFO for reading blocks until something writes to it. This test shows that the
        // start does not block on it.
        QCOMPARE(::mkfifo(QFile::encodeName(home->file("taal.ini")).constData(), 0644), 0);
        testsupport::PromptScript prompts;
        // Two answers: the read message and the save message named in the comment below.
        prompts.answer(vbOK).answer(vbOK);
        frmVeldom01Form& f = Open();
        // That it cannot be read, and, once for the start's writes, that
        // they could not be saved.
        QCOMPARE(prompts.count(), 2);
        QVERIFY2(prompts.prompts().at(0).text.contains("taal.ini"), qPrintable(prompts.prompts().at(0).text));
        QVERIFY2(prompts.last().text.contains("taal.ini: is not a regular file"), qPrintable(prompts.last().text));
        QCOMPARE(prompts.last().icon(), int(vbExclamation));
        QCOMPARE(f.lblMin.Caption(), QString("12"));
        QCOMPARE(f.lblSpellen.Caption(), QString("24"));
        DoEvents();
        prompts.answer(vbOK);
        // Spinner value 27 is 13 points. This step writes the settings, so a third message comes.
        f.vscrMin.SetValue(27);  // the user's next action is told again
        QCOMPARE(prompts.count(), 3);
        QVERIFY(prompts.last().text.contains("taal.ini"));
        QVERIFY(QFileInfo(home->file("taal.ini")).exists());
        // The FIFO is still there and was not replaced by a regular file.
        QVERIFY(!QFileInfo(home->file("taal.ini")).isFile());
    }

    // A step whose value cannot be stored is told and not taken: each
    // spinner shows the stored value again, and the generator keeps it.
    void aStepThatCannotBeStoredIsToldAndNotTaken() {
        Ini("Punten", "MinimaalPunten", "12");
        Ini("Punten", "MaximaalPunten", "20");
        Ini("Standaard", "Spellen", "6");
        // The file is made too large for the size limit set in the block below, so each step's
        // write fails.
        testsupport::OverfillSettingsFile(home->file("taal.ini"));
        frmVeldom01Form& f = Open();
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption() + "/" + f.lblSpellen.Caption(), QString("12/20/6"));
        const QByteArray voor = testsupport::ReadTestFile(home->file("taal.ini"));
        testsupport::PromptScript prompts;
        {
            // The size limit exists only inside this block, so the reads after it are not affected
            // by it.
            testsupport::FileSizeLimit limit(2048);
            prompts.answer(vbOK);
            // Value 28 is 12 points, so one step up is 27, that is 13.
            f.vscrMin.userChanged(f.vscrMin.Value() - 1);  // up to 13
            DoEvents();
            prompts.answer(vbOK);
            // Value 20 is 20 points, so one step down is 21, that is 19.
            f.vscrMax.userChanged(f.vscrMax.Value() + 1);  // down to 19
            DoEvents();
            prompts.answer(vbOK);
            // Six boards sit at value 42, so one step down is 43, that is 5 boards.
            f.vscrSpellen.userChanged(f.vscrSpellen.Value() + 1);  // down to 5
            DoEvents();
        }
        QCOMPARE(prompts.count(), 3);
        QVERIFY2(prompts.last().text.contains("taal.ini"), qPrintable(prompts.last().text));
        // Each refused step puts its spinner back, so the labels and the list entries under the
        // spinner values show the stored 12/20/6.
        QCOMPARE(f.lblMin.Caption() + "/" + f.lblMax.Caption() + "/" + f.lblSpellen.Caption(), QString("12/20/6"));
        QCOMPARE(f.lstMinimaal.List(f.vscrMin.Value()), QString("12"));
        QCOMPARE(f.lstMaximaal.List(f.vscrMax.Value()), QString("20"));
        QCOMPARE(f.lstSpelNummers.List(f.vscrSpellen.Value()), QString("6"));
        QCOMPARE(MinimaalPunten, 12);
        QCOMPARE(MaximaalPunten, 20);
        // The failed writes did not change a single byte of the file.
        QCOMPARE(testsupport::ReadTestFile(home->file("taal.ini")), voor);
        // The generator works from the kept values and deals 6 boards.
        f.cmdStart_Click();
        QCOMPARE(f.lstSpellenSet1.ListCount(), 6);
    }

    void leftoverTemporaryFilesGoAtStartUp() {
        QDir(home->path()).mkpath("spellen");
        // A name shaped like the program's temporary files in the set folder, left over as from an
        // interrupted write.
        const QString rest = home->file("spellen/.drovik-tmp.Ab12Cd");
        QFile f(rest);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.close();
        Open();
        QVERIFY(!QFileInfo::exists(rest));
    }

    // A name with a backslash would be read as a path leading out of the
    // folder: it is not listed, and no set path is made from it.
    void namesThatAreNoPlainFileNameAreNotListed() {
        Bewaar("a", SetRegels(2));
        QFile buiten(home->file("keep.txt"));
        QVERIFY(buiten.open(QIODevice::WriteOnly));
        buiten.close();
        // "sub\..\..\keep" would lead through spellen/sub to keep.txt
        // in the program folder.
        QVERIFY(QDir().mkpath(programPath("spellen") + "/sub"));
        // On Linux a backslash is an ordinary character, so this is a single file directly in
        // spellen whose name contains backslashes.
        QFile vreemd(programPath("spellen") + "/sub\\..\\..\\keep.txt");
        QVERIFY(vreemd.open(QIODevice::WriteOnly));
        vreemd.close();
        frmVeldom01Form& f = Open();
        QCOMPARE(f.lstSpellen.Items(), QStringList{"a"});
        // A name with backslashes or a tab gives an empty path; a plain name gives the same path
        // as Pad().
        QCOMPARE(spel::SpelSetPad("sub\\..\\..\\keep"), QString());
        QCOMPARE(spel::SpelSetPad("a\tb"), QString());
        QCOMPARE(spel::SpelSetPad("a"), Pad("a"));
        // Nothing outside the set folder was touched.
        QVERIFY(QFileInfo::exists(home->file("keep.txt")));
    }

    void runOfOneAndOf48Boards() {
        Ini("Standaard", "Spellen", "1");
        frmVeldom01Form& f = Open();
        f.cmdStart_Click();
        // One board: lstSpellenSet holds the header and that board, which is 2 entries.
        QCOMPARE(f.lstSpellenSet1.ListCount(), 1);
        QVERIFY(f.lstSpellenSet1.List(0).startsWith("001~"));
        QCOMPARE(f.lstDitSpel.Items(), QStringList{"1"});
        QCOMPARE(f.lstSpellenSet.ListCount(), 2);

        // Value 0 is 48 boards, and a spinner step stores the count at once.
        f.vscrSpellen.SetValue(0);
        QCOMPARE(f.lblSpellen.Caption(), QString("48"));
        QCOMPARE(IniLees("Standaard", "Spellen"), QString("48"));
        f.cmdStart_Click();
        QCOMPARE(f.lstSpellenSet1.ListCount(), 48);
        for (int b = 1; b <= 48; ++b) {
            const QStringList velden = f.lstSpellenSet1.List(b - 1).split('~');
            QCOMPARE(velden.size(), 21);
            QCOMPARE(velden[0], QString::number(b + 1000).right(3));
            QVERIFY(velden[17].startsWith("Noord("));
        }
        QCOMPARE(f.lstDitSpel.List(0), QString("48"));
        QCOMPARE(f.lstSpellenSet.List(0).split('~').size(), 6);
        // lstSpellenSet is shifted by one against lstSpellenSet1 because of its header, so its
        // entry 48 is board 48.
        QCOMPARE(f.lstSpellenSet.List(48), f.lstSpellenSet1.List(47));
        QCOMPARE(f.lblSpelnummer.Caption(), QString("1"));
        // The board selector also counts downwards: board = boards − value, so 48 − 47 = 1.
        QCOMPARE(f.vscrDitSpel.Value(), 47);
        QVERIFY(f.cmdStart.Enabled());
        QVERIFY(f.Enabled());
        // The shake timer is not running after a run; Bibberen Aan is not set in this test.
        QVERIFY(!f.timSchudForm.Enabled());
        QCOMPARE(f.timSchudForm.Interval(), 50);
    }

    void recordsAndBoxesHoldOppositeTenForms() {
        Ini("Tien", "Tien", "1");
        frmVeldom01Form& f = Open();
        f.cmdStart_Click();
        bool zag10 = false;
        for (int i = 0; i < f.lstSpellenSet1.ListCount(); ++i) {
            const QString r = f.lstSpellenSet1.List(i);
            // With the ten setting on, the hand fields of the records hold no T, but somewhere
            // they hold "10".
            QVERIFY(!r.section('~', 1, 16).contains('T'));
            zag10 = zag10 || r.contains("10");
        }
        QVERIFY(zag10);
        QString alles;
        for (int i = 0; i < 16; ++i) alles += f.txtInvoer[i].Text();
        QVERIFY(!alles.contains("10"));
        QVERIFY(alles.contains('T'));
        // Switching the box converts the boxes only.
        const QString record = f.lstSpellenSet1.List(0);
        // Turning the setting off stores 0 and turns the boxes back to "10". The stored record
        // stays as it was.
        f.chkTien.SetValue(0);
        QCOMPARE(IniLees("Tien", "Tien"), QString("0"));
        alles.clear();
        for (int i = 0; i < 16; ++i) alles += f.txtInvoer[i].Text();
        QVERIFY(alles.contains("10") && !alles.contains('T'));
        QCOMPARE(f.lstSpellenSet1.List(0), record);
    }

    void englishRunAndPointWindowOff() {
        Ini("Taal", "nummer", "11");
        Ini("Punten", "MinMaxToepassen", "0");
        Ini("Standaard", "Spellen", "12");
        frmVeldom01Form& f = Open();
        QCOMPARE(f.chkPuntenToepassen.Value(), 0);
        f.cmdStart_Click();
        QCOMPARE(f.lstSpellenSet1.ListCount(), 12);
        // With the point window off, each of the 12 attempts was taken as a board, none thrown
        // away.
        QCOMPARE(f.PogingenLaatsteRun(), 12LL);  // every attempt accepted
        const QStringList velden = f.lstSpellenSet1.List(0).split('~');
        QVERIFY(velden[17].startsWith("North("));
        QVERIFY(velden[20].startsWith("West("));
        // The header begins with the same word as the Dutch one, but its length fields come in
        // English ("9 card").
        QVERIFY(f.lstSpellenSet.List(0).startsWith("Renonce: "));
        QVERIFY(f.lstSpellenSet.List(0).contains("~9 card: "));
        QCOMPARE(f.lblGever.Caption(), QString("Dealer: North"));
        Ini("Taal", "nummer", "10");
    }

    void pointWindowIsInclusive() {
        Ini("Punten", "MinimaalPunten", "13");
        Ini("Punten", "MaximaalPunten", "13");  // breaks the order rule
        frmVeldom01Form& f = Open();
        QCOMPARE(f.lblMin.Caption(), QString("13"));
        // A stored pair with equal ends shows as 13/14. The check below then allows 13 and 14.
        QCOMPARE(f.lblMax.Caption(), QString("14"));  // the nearest window the rules allow
        f.cmdStart_Click();
        ElkSpelBinnen(f, 13, 14);
    }

    void boardSelectorWraps() {
        frmVeldom01Form& f = Open();
        f.cmdStart_Click();
        QCOMPARE(f.lstDitSpel.List(0), QString("24"));
        // With 24 boards, value 0 is board 24 and value 23 is board 1.
        f.vscrDitSpel.SetValue(0);  // board 24
        QCOMPARE(f.lblSpelnummer.Caption(), QString("24"));
        // Going below 0 wraps to value 23, which is board 1.
        f.vscrDitSpel.SetValue(-1);  // one step up wraps to board 1
        QCOMPARE(f.vscrDitSpel.Value(), 23);
        QCOMPARE(f.lblDitspel.Caption(), QString("1"));
        f.vscrDitSpel.SetValue(24);  // one step down from board 1 wraps to board 24
        QCOMPARE(f.vscrDitSpel.Value(), 0);
        QCOMPARE(f.lblSpelnummer.Caption(), QString("24"));
        // The vulnerability caption takes text number 7 plus the value KwetsbaarVanSpel gives for
        // board 24.
        QCOMPARE(f.lblKwetsbaar.Caption(), QString("Kwetsbaar: ") + TaalTekst(7 + KwetsbaarVanSpel(24)));
        // Typing in a box changes nothing; the next board shown overwrites it.
        const QString record = f.lstSpellenSet1.List(23);
        // Typing into a box does not reach the record.
        f.txtInvoer[0].SetText("xyz");
        QCOMPARE(f.lstSpellenSet1.List(23), record);
        f.vscrDitSpel.SetValue(1);
        QVERIFY(f.txtInvoer[0].Text() != "xyz");
    }

    void pointSpinners() {
        frmVeldom01Form& f = Open();
        // Value v shows 40 − v points: 27 is 13 and 28 is 12.
        f.vscrMax.SetValue(27);  // 13
        f.vscrMin.SetValue(28);  // 12
        QCOMPARE(f.lblMax.Caption(), QString("13"));
        // A maximum set onto the minimum of 12 does not stay at 12. It shows 14 and stores 14.
        f.vscrMax.SetValue(28);  // down onto 12
        QCOMPARE(f.lblMax.Caption(), QString("14"));
        QCOMPARE(IniLees("Punten", "MaximaalPunten"), QString("14"));
        f.vscrMax.SetValue(16);  // 24
        f.vscrMin.SetValue(25);  // 15
        // 15 + 26 is 41, over 40, so the maximum is held at 25 and stored in MaximaalPunten.
        f.vscrMax.SetValue(14);  // 26 would break the sum
        QCOMPARE(f.lblMax.Caption(), QString("25"));
        QCOMPARE(MaximaalPunten, 25);
        f.chkPuntenToepassen.SetValue(0);
        QCOMPARE(MinMaxToepassen, 0);
        QCOMPARE(IniLees("Punten", "MinMaxToepassen"), QString("0"));
        // Board count wraps at both ends.
        f.vscrSpellen.SetValue(-1);
        QCOMPARE(f.lblSpellen.Caption(), QString("1"));
        f.vscrSpellen.SetValue(48);
        QCOMPARE(f.lblSpellen.Caption(), QString("48"));
    }

    void listingAndSorting() {
        frmVeldom01Form& f = Open();
        QCOMPARE(f.lstSpellen.ListCount(), 0);
        QCOMPARE(f.fraSpellen.Caption(), QString("Spelbestanden"));
        for (const QString n : {"b", "c", "a"}) Bewaar(n, SetRegels(2));
        f.VulSpelBestanden();
        QCOMPARE(f.lstSpellen.Items(), (QStringList{"a", "b", "c"}));
        QCOMPARE(f.fraSpellen.Caption(), QString("Spelbestanden (3)"));
        // Turning on chkSorteer reverses the order, and its caption becomes text 118.
        f.chkSorteer.SetValue(1);
        QCOMPARE(f.lstSpellen.Items(), (QStringList{"c", "b", "a"}));
        QCOMPARE(f.chkSorteer.Caption(), TaalTekst(118));
    }

    void loadingASet() {
        Bewaar("week 1.2", SetRegels(24));
        Bewaar("tien", SetRegels(10));
        frmVeldom01Form& f = Open();
        Kies(f, "week 1.2");
        // 25 entries: the header and 24 boards.
        QCOMPARE(f.lstSpellenSet.ListCount(), 25);
        QCOMPARE(f.lstSpellenSet1.ListCount(), 24);
        QCOMPARE(f.lstDitSpel.List(0), QString("24"));
        QCOMPARE(f.vscrDitSpel.Value(), 23);
        QCOMPARE(f.lblSpelnummer.Caption(), QString("1"));
        // The stored "AT1" is shown as "A101" because the ten setting is off here.
        QCOMPARE(f.txtInvoer[0].Text(), QString("A101"));  // "T" shown as "10"
        QCOMPARE(f.lblPunten[3].Caption(), QString("()"));
        QCOMPARE(f.lblLengtes[5].Caption(), QString("6"));
        QCOMPARE(f.lblSpellen.Caption(), QString("24"));
        QCOMPARE(f.vscrSpellen.Value(), 24);
        QVERIFY(f.cmdWissen.Enabled());
        QCOMPARE(f.GeladenSet(), QString("week 1.2"));
        Kies(f, "tien");
        // Loading a set of 10 boards moves the board spinner to 48 − 10 = 38.
        QCOMPARE(f.vscrSpellen.Value(), 38);
        QCOMPARE(f.lblSpelnummer.Caption(), QString("1"));
        QCOMPARE(f.txtInvoer[0].Text(), QString("A101"));
        // After loading, the board spinner is free: value 39 shows 9.
        f.vscrSpellen.SetValue(39);
        QCOMPARE(f.lblSpellen.Caption(), QString("9"));
    }

    void badFilesLeaveTheSetOnScreen() {
        Bewaar("goed", SetRegels(3));
        QStringList kapot = SetRegels(3);
        kapot[3] = kapot[3].left(10);
        Bewaar("kapot", kapot);
        // 49 boards is one over the maximum, and the message names 48.
        Bewaar("veel", SetRegels(49));
        frmVeldom01Form& f = Open();
        Kies(f, "goed");
        const QStringList voor = f.lstSpellenSet.Items();
        testsupport::PromptScript prompts;
        prompts.answer(vbOK).answer(vbOK).answer(vbOK);
        Kies(f, "kapot");
        QVERIFY(prompts.last().text.contains("Regel 4 van kapot.txt"));
        QCOMPARE(prompts.last().icon(), int(vbExclamation));
        Kies(f, "veel");
        QVERIFY(prompts.last().text.contains("48"));
        f.VulSpelBestanden();
        QFile::remove(Pad("goed"));
        // The listed file was removed before it was picked, so its load fails and names goed.txt.
        f.lstSpellen.SetListIndex(f.lstSpellen.Items().indexOf("goed"));
        QVERIFY(prompts.last().text.contains("goed.txt"));
        // None of the three failures changed the set on screen.
        QCOMPARE(f.lstSpellenSet.Items(), voor);
        QCOMPARE(f.lstSpellenSet1.ListCount(), 3);
    }

    void savedSetReloadsByteForByte() {
        frmVeldom01Form& f = Open();
        f.cmdStart_Click();
        Bewaar("eigen", f.lstSpellenSet.Items());
        QFile bestand(Pad("eigen"));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray bytes = bestand.readAll();
        bestand.close();
        const QStringList voor = f.lstSpellenSet.Items();
        Kies(f, "eigen");
        QCOMPARE(f.lstSpellenSet.Items(), voor);
        Bewaar("kopie", f.lstSpellenSet.Items());
        QFile kopie(Pad("kopie"));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), bytes);
        // 25 CRLF line ends: the header and 24 boards, so the last line also ends in CRLF.
        QCOMPARE(bytes.count("\r\n"), 25);
    }

    void deleteAsksAndNeedsASelection() {
        Bewaar("a", SetRegels(2));
        frmVeldom01Form& f = Open();
        testsupport::PromptScript prompts;
        Kies(f, "a");
        prompts.answer(vbNo);
        f.cmdWissen_Click();
        QCOMPARE(prompts.last().text, QString("Het bestand a.txt wissen.\n\nZeker weten?"));
        QCOMPARE(prompts.last().buttons(), int(vbYesNo));
        QCOMPARE(prompts.last().icon(), int(vbQuestion));
        // The second button, No, is the default.
        QCOMPARE(prompts.last().defaultButton(), int(vbDefaultButton2));  // No
        QVERIFY(QFile::exists(Pad("a")));
        QCOMPARE(f.lstSpellenSet1.ListCount(), 2);
        QCOMPARE(f.lstSpellen.ListCount(), 1);
        // The list is filled again (as at an activation): nothing selected.
        f.VulSpelBestanden();
        prompts.answer(vbOK);
        f.cmdWissen_Click();
        QCOMPARE(prompts.last().icon(), int(vbInformation));
        QVERIFY(QFile::exists(Pad("a")));
        QCOMPARE(f.lstSpellenSet1.ListCount(), 2);
    }

    void deletingTheShownSetClearsTheDisplay() {
        Bewaar("a", SetRegels(2));
        Bewaar("b", SetRegels(3));
        frmVeldom01Form& f = Open();
        testsupport::PromptScript prompts;
        Kies(f, "b");  // b shown and selected
        prompts.answer(vbYes);
        f.cmdWissen_Click();
        QVERIFY(!QFile::exists(Pad("b")));
        QCOMPARE(f.lstSpellen.Items(), QStringList{"a"});
        QCOMPARE(f.lstSpellenSet1.ListCount(), 0);
        QCOMPARE(f.txtInvoer[0].Text(), QString());
        QVERIFY(!f.txtInvoer[0].Enabled());
        QCOMPARE(f.lblPunten[0].Caption(), QString("(0)"));
        QCOMPARE(f.lblLengtes[0].Caption(), QString());
        QVERIFY(!f.cmdWissen.Enabled());
        QCOMPARE(f.fraSpellen.Caption(), QString("Spelbestanden (1)"));
    }

    // A file that failed to load can be deleted; the set shown stays.
    void deletingAnotherSetKeepsTheDisplay() {
        Bewaar("a", SetRegels(2));
        Bewaar("kapot", {"geen kop"});
        frmVeldom01Form& f = Open();
        testsupport::PromptScript prompts;
        Kies(f, "a");
        prompts.answer(vbOK).answer(vbYes);
        Kies(f, "kapot");
        QCOMPARE(f.GeladenSet(), QString("a"));
        f.cmdWissen_Click();
        QVERIFY(!QFile::exists(Pad("kapot")));
        QCOMPARE(f.lstSpellen.Items(), QStringList{"a"});
        QCOMPARE(f.lstSpellenSet1.ListCount(), 2);
        QVERIFY(!f.txtInvoer[0].Text().isEmpty());
        QVERIFY(f.cmdWissen.Enabled());
        // A delete that fails says so and changes nothing: a folder has
        // taken the place of the listed file.
        Kies(f, "a");
        QFile::remove(Pad("a"));
        // A folder with a subfolder stands where the file was, so deleting it fails.
        QDir().mkpath(Pad("a") + "/binnen");
        prompts.answer(vbYes).answer(vbOK);
        f.cmdWissen_Click();
        QCOMPARE(prompts.last().text, spel::WisMelding(spel::WisFout::Mislukt, "a", 10));
        QCOMPARE(f.lstSpellenSet1.ListCount(), 2);
        QCOMPARE(f.lstSpellen.ListCount(), 1);
    }

    void keys() {
        frmVeldom01Form& f = Open();
        testsupport::PromptScript prompts;
        int code = 86;
        // With Shift added to Alt this key shows nothing; Alt alone shows a two-line version
        // message.
        f.Form_KeyUp(code, vbAltMask | vbShiftMask);
        QCOMPARE(prompts.count(), 0);
        prompts.answer(vbOK);
        f.Form_KeyUp(code, vbAltMask);
        QVERIFY(prompts.last().text.contains("\n"));
        QVERIFY(prompts.last().text.contains(QString::number(DROVIK_VERSION_MAJOR) + "."));
        code = 83;
        QVERIFY(!f.cmdLessen.Visible());
        // The same chord shows cmdLessen and hides it again.
        f.Form_KeyUp(code, vbCtrlMask | vbAltMask);
        QVERIFY(f.cmdLessen.Visible());
        f.Form_KeyUp(code, vbCtrlMask | vbAltMask);
        QVERIFY(!f.cmdLessen.Visible());
        code = vbKeyEscape;
        f.Form_KeyUp(code, 0);
        // Esc ends the program once, and before that it saves the window's place in scherm.ini.
        QCOMPARE(ends, 1);
        QFile scherm(home->file("scherm.ini"));
        QVERIFY(scherm.open(QIODevice::ReadOnly));
        QVERIFY(scherm.readAll().contains("frmVeldom01"));
    }

    void shakeSettingWithTheRightButton() {
        frmVeldom01Form& f = Open();
        testsupport::PromptScript prompts;
        prompts.answer(vbOK).answer(vbOK);
        const int runs = f.AantalRuns();
        // Each right press flips the shake setting, stores it, and says so with text 185 or 186.
        // It does not start a run.
        f.cmdStart_MouseDown(vbRightButton, 0, 0, 0);
        QCOMPARE(IniLees("Standaard", "Bibberen Aan"), QString("1"));
        QCOMPARE(prompts.last().text, TaalTekst(185));
        QVERIFY(BibberenAan);
        f.cmdStart_MouseDown(vbRightButton, 0, 0, 0);
        QCOMPARE(IniLees("Standaard", "Bibberen Aan"), QString("0"));
        QCOMPARE(prompts.last().text, TaalTekst(186));
        QCOMPARE(f.AantalRuns(), runs);
    }

    // A real mouse click on the start button runs the generator exactly once.
    void pressingStart() {
        frmVeldom01Form& f = Open();
        // Set in the file after Open; the click below runs once and leaves the shake timer
        // stopped.
        Ini("Standaard", "Bibberen Aan", "1");
        QWidget* knop = f.cmdStart.widget();
        QVERIFY(knop);
        QTest::mouseClick(knop, Qt::LeftButton);
        DoEvents();
        QCOMPARE(f.AantalRuns(), 1);
        QCOMPARE(f.lstSpellenSet1.ListCount(), 24);
        QVERIFY(!f.timSchudForm.Enabled());
        // Space on the focused button runs the generator a second time.
        QTest::keyClick(knop, Qt::Key_Space);
        DoEvents();
        QCOMPARE(f.AantalRuns(), 2);
    }

    void shakeStepStaysNearTheCentre() {
        frmVeldom01Form& f = Open();
        // Where the window sits when centred; each shake step must stay within 15 pixels of it in
        // both directions.
        const int links = (Screen().Width() - f.Width()) / 2, boven = (Screen().Height() - f.Height()) / 2;
        for (int i = 0; i < 50; ++i) {
            f.timSchudForm_Timer();
            QVERIFY(std::abs(f.Left() - links) <= 15 && std::abs(f.Top() - boven) <= 15);
        }
    }

    void sortOrderIsKeptAcrossActivations() {
        Bewaar("a", SetRegels(1));
        Bewaar("b", SetRegels(1));
        {
            frmVeldom01Form& f = Open();
            f.chkSorteer.SetValue(1);
            // Unloading and showing again must keep the reversed order that was chosen before.
            Unload(f);
            DoEvents();
        }
        frmVeldom01Form& f = Open();
        QCOMPARE(f.chkSorteer.Value(), 1);
        QCOMPARE(f.lstSpellen.Items(), (QStringList{"b", "a"}));
    }

    // A second start with nothing changed writes no settings file (each
    // write would wait for the disk twice); a setting the start does change
    // is still written.
    void aSecondStartLeavesTheSettingsFilesAlone() {
        // Inode and change time of every settings file: a file replaced or
        // written again differs.
        auto stempels = [&] {
            QMap<QString, QPair<qulonglong, qlonglong>> s;
            for (const QString& naam : QDir(home->path()).entryList({"*.ini"}, QDir::Files)) {
                // Both the inode and the change time in nanoseconds are kept. A rename over the
                // file changes the inode, and a write in place changes the time.
                struct stat st {};
                if (::stat(QFile::encodeName(home->file(naam)).constData(), &st) == 0)
                    s[naam] = {qulonglong(st.st_ino), qlonglong(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec};
            }
            return s;
        };
        Unload(Open());
        DoEvents();
        const auto eerst = stempels();
        QVERIFY2(eerst.contains("taal.ini"), qPrintable(QStringList(eerst.keys()).join(", ")));
        // The second start with nothing changed must leave every .ini exactly as the first start
        // left it.
        Unload(Open());
        DoEvents();
        QCOMPARE(stempels(), eerst);

        // Another PDF folder and no ten key: the start writes both.
        QVERIFY(testsupport::writeRaw(home->file("taal.ini"), "[Mappen]\r\nPDF Map=/elders/PDF\r\n"));
        const auto gewijzigd = stempels();
        Open();
        QVERIFY(stempels().value("taal.ini") != gewijzigd.value("taal.ini"));
        QCOMPARE(IniLees("Mappen", "PDF Map"), programFolder() + "/PDF");
        QCOMPARE(IniLees("Tien", "Tien"), QString("0"));
    }

    void resizeCentres() {
        frmVeldom01Form& f = Open();
        // Moving to 0,0 and widening brings the window back to the centre for its new size.
        f.Move(0, 0);
        f.SetWidth(f.Width() + 600);
        QCOMPARE(f.Left(), (Screen().Width() - f.Width()) / 2);
        QCOMPARE(f.Top(), (Screen().Height() - f.Height()) / 2);
    }
};

// Runs TestFrmVeldom01 in-process; unlike the X server tests, no child is started here.
QTEST_MAIN(TestFrmVeldom01)
#include "test_frmveldom01.moc"
