// Contracts typed with real keys on a real X server, fast and slow, while
// questions and messages come up in the middle of the typing: no key typed
// before the user could have read a box answers it, and no key is lost.
// The typist types on at the speed given and only then reads the box and
// answers it after a pause, as a person does; every board file must then
// hold what was typed. The main window's keys come back to it as a window
// closes, and a click on it while a window it opened is up leaves the
// keyboard with that window.
//
// The test starts Xvfb and openbox, and the results entry in a child of
// its own on that server; xdotool types. The child tells on its standard
// output when the window has the keyboard and when a box comes and goes,
// and ends when told to on its standard input. TEST_TAAL=nl or en runs the
// cases of one language, as ctest does.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <QtTest>

#include "main/frmVeldom01.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/PromptKeys.h"
#include "results/SchrijfWachtrij.h"
#include "results/StartWedstrijd11.h"
#include "shared/BasVeldom.h"
#include "support/ChildMain.h"
#include "support/EchtKind.h"
#include "support/EchteX.h"
#include "support/MailTxtFixture.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// One run: what is typed, how fast, how each box is answered, and what the
// board files must hold afterwards.
struct Ronde {
    QString naam;
    int taal = 11;
    bool volgendSpel = false;   // "next board" ticked
    bool enterModus = false;    // entries end with Enter
    int msPerToets = 70;
    QString toetsen;
    QStringList antwoorden;     // one X key name per box, in order
    // Typed on straight after the answer of the same place, that many
    // milliseconds after it, at msPerToets; none: the typist stops.
    QStringList daarna;
    QList<int> msNaAntwoord;
    QList<QStringList> borden;  // the contracts each board must hold
    QString faalBestand;        // the first write of this file fails
};

// What the child of one run needs to know.
QProcessEnvironment KindOmgeving(const QString& thuis, const Ronde& r) {
    QProcessEnvironment env;
    env.insert("DROVIK_HOME", thuis);
    env.insert("VOLGEND_SPEL", r.volgendSpel ? "1" : "0");
    env.insert("ENTER_MODUS", r.enterModus ? "1" : "0");
    env.insert("SPELLEN", QString::number(r.borden.size()));
    if (!r.faalBestand.isEmpty()) {
        env.insert("LD_PRELOAD", KILL_AT_WRITE_LIB);
        env.insert("FAIL_NAME", r.faalBestand);
        env.insert("FAIL_TIMES", "1");
    }
    return env;
}

// A person who has stopped typing and reads the box takes a while before
// answering it.
constexpr int kLeestijd = 900;

// What the board files hold, a line a board: each filled row's contract as
// the slip shows it (on both sides for a board passed out or not played).
QString Opgeslagen(int borden, int taal) {
    QStringList uit;
    for (int b = 1; b <= borden; ++b) {
        std::vector<uitslag::SpelRij> rijen;
        uitslag::LeesSpelUitslag("W", b, uitslag::NotatieAlfabet(taal), rijen);
        QStringList tafels;
        for (const uitslag::SpelRij& rij : rijen)
            if (!(rij.contractNZ + rij.contractOW).isEmpty()) tafels << rij.contractNZ + rij.contractOW;
        uit << tafels.join(' ');
    }
    return uit.join('\n');
}
// The same line for the contracts typed for one board.
QString AlsOpDeSlip(const QStringList& contracten) {
    QStringList tafels;
    for (const QString& c : contracten) {
        const QString slip = uitslag::SlipTekst(c);
        const bool beide = c.size() == 1;
        tafels << (beide ? slip + slip : slip);
    }
    return tafels.join(' ');
}

// Whether this run of the test program types in this language.
bool InDezeRun(int taal) { return testsupport::EchteX::TestTalen().contains(taal); }

}  // namespace

class TestEchteToetsen : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::EchteX> x_;

    void Speel(const Ronde& r) {
        testsupport::TempHome home;
        testsupport::WriteWorkingMailTxt();
        testsupport::WriteTestFile(home.file("taal.ini"),
                                   QStringLiteral("[Taal]\r\nnummer=%1\r\n").arg(r.taal).toLatin1());
        testsupport::EchtKind kind(*x_, "childTypesIntoResultsEntry", KindOmgeving(home.path(), r));
        QVERIFY2(kind.WachtOp("READY", 20000), qPrintable(kind.Uitvoer()));
        QVERIFY(x_->Typ(r.toetsen, r.msPerToets));
        for (int i = 0; i < r.antwoorden.size(); ++i) {
            const QString& antwoord = r.antwoorden.at(i);
            QVERIFY2(kind.WachtOp("BOX", 10000),
                     qPrintable(QStringLiteral("box %1 of %2 did not come:\n").arg(i + 1).arg(r.antwoorden.size()) +
                                kind.Uitvoer()));
            QTest::qWait(kLeestijd);
            if (r.daarna.value(i).isEmpty())
                QVERIFY(x_->Toets(antwoord));
            else
                QVERIFY(x_->NaCommando(antwoord, r.msNaAntwoord.value(i), r.daarna.at(i), r.msPerToets));
            QVERIFY2(kind.WachtOp("GONE", 10000),
                     qPrintable(QStringLiteral("box %1 stayed after %2:\n").arg(i + 1).arg(antwoord) + kind.Uitvoer()));
        }
        // A box still open would keep the child from ending: it is killed.
        QTest::qWait(kLeestijd);
        QVERIFY2(kind.Aantal("BOX") == kind.Aantal("GONE"),
                 qPrintable(QStringLiteral("%1 boxes came, %2 were answered:\n")
                                .arg(kind.Aantal("BOX"))
                                .arg(r.antwoorden.size()) +
                            kind.Uitvoer()));
        Beeindig(kind);
        if (QTest::currentTestFailed()) return;
        const QString uit = kind.Uitvoer();
        // Every box answered, none left open, no key left over.
        QCOMPARE(kind.Aantal("BOX"), int(r.antwoorden.size()));
        QVERIFY2(uit.contains("OPEN 0 HELD 0"), qPrintable(uit));
        // Every board as meant, told board by board when not.
        QStringList verwacht, na;
        for (const QStringList& bord : r.borden) verwacht << AlsOpDeSlip(bord);
        for (int ms : r.msNaAntwoord) na << QString::number(ms);
        const QString gehouden = Opgeslagen(int(r.borden.size()), r.taal);
        QVERIFY2(gehouden == verwacht.join('\n'),
                 qPrintable("the boards should hold (a line each):\n" + verwacht.join('\n') + "\nthey hold:\n" +
                            gehouden + (na.isEmpty() ? QString() : "\ntyped on " + na.join(", ") +
                                                                       " ms after the answers, in turn") +
                            "\n" + uit));
        for (int b = 1; b <= r.borden.size() && !QTest::currentTestFailed(); ++b)
            ControleerBord(b, r.borden.at(b - 1), r.taal);
    }

    // The English program's main window in a child on the server, a set
    // dealt, ready for keys.
    std::unique_ptr<testsupport::EchtKind> EngelsHoofdvenster(const testsupport::TempHome& home) {
        testsupport::WriteWorkingMailTxt();
        testsupport::WriteTestFile(home.file("taal.ini"), "[Taal]\r\nnummer=11\r\n");
        auto kind = std::make_unique<testsupport::EchtKind>(*x_, "childDealsInTheMainWindow",
                                                            KindOmgeving(home.path(), Ronde{}));
        if (!kind->WachtOp("READY", 20000)) QTest::qFail(qPrintable(kind->Uitvoer()), __FILE__, __LINE__);
        return kind;
    }
    // Tells the child to end, and checks that it ended well.
    static void Beeindig(testsupport::EchtKind& kind) {
        kind.Schrijf("END");
        QVERIFY2(kind.Einde(30000), qPrintable(kind.Uitvoer()));
        QVERIFY2(kind.GoedGeeindigd(), qPrintable(kind.Uitvoer()));
    }

private slots:
    void initTestCase() {
        const QStringList weg = testsupport::EchteX::OntbrekendeProgrammas();
        if (!weg.isEmpty()) QSKIP(qPrintable("not installed: " + weg.join(", ")));
        x_ = std::make_unique<testsupport::EchteX>();
        QString fout;
        QVERIFY2(x_->Start(&fout), qPrintable(fout));
    }
    void cleanupTestCase() { x_.reset(); }

    // "5d-1" and then "1" asks whether a double was meant; the declarer and
    // the tables after it are typed on before the question is read. With
    // "next board" ticked the question comes on the last table of board 1
    // and the next board's contracts are typed ahead of it. The answer is
    // a letter, or Alt with the button's key ("&Nee", "&Yes"), which
    // answers the question as the letter does.
    void theDoubleQuestion_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("volgendSpel");
        QTest::addColumn<bool>("alt");  // answered with Alt and the button's key
        const auto rij = [](const char* naam, int taal, int ms, bool ja, bool volgendSpel, bool alt) {
            if (InDezeRun(taal)) QTest::newRow(naam) << taal << ms << ja << volgendSpel << alt;
        };
        rij("English 70 ms, Yes", 11, 70, true, false, false);
        rij("English 20 ms, No", 11, 20, false, false, false);
        rij("Dutch 250 ms, Yes", 10, 250, true, false, false);
        rij("Dutch 20 ms, No", 10, 20, false, false, false);
        rij("next board, Dutch 70 ms, No", 10, 70, false, true, false);
        rij("next board, English 20 ms, Yes", 11, 20, true, true, false);
        rij("English 70 ms, Alt+N", 11, 70, false, false, true);
        rij("Dutch 70 ms, Alt+J", 10, 70, true, false, true);
    }
    void theDoubleQuestion() {
        QFETCH(int, taal);
        QFETCH(int, ms);
        QFETCH(bool, ja);
        QFETCH(bool, volgendSpel);
        QFETCH(bool, alt);
        const QString r = taal == 11 ? "d" : "r";
        const QString vraag = "5" + r + (ja ? "-1!o" : "-11o");
        Ronde ronde;
        ronde.taal = taal;
        ronde.msPerToets = ms;
        ronde.volgendSpel = volgendSpel;
        ronde.antwoorden = {QString(alt ? "alt+" : "") + (ja ? (taal == 11 ? "y" : "j") : "n")};
        if (volgendSpel) {
            ronde.toetsen = "3acn4scz2h+1w5" + r + "-11o" + "4hcz3a-1n2s+1!o1a+1w";
            ronde.borden = {{"3acn", "4scz", "2h+1w", vraag}, {"4hcz", "3a-1n", "2s+1!o", "1a+1w"}};
        } else {
            ronde.toetsen = "4scz5" + r + "-11o3acn4h-1w";
            ronde.borden = {{"4scz", vraag, "3acn", "4h-1w"}};
        }
        Speel(ronde);
    }

    // The question answered by its letter, or by Alt and its button's key,
    // and the typist going on at once, 60, 30 and 0 ms after the answer
    // (one board each, "next board" ticked, Yes and No in turn; a key lost
    // at 0 ms spoils no earlier board): the answer completes the contract
    // it asked about, and every key typed on after it is the next
    // contracts', a "+1" right after the answer among them.
    void theDoubleQuestionAnsweredAndTypedOnAtOnce_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("alt");
        for (int taal : testsupport::EchteX::TestTalen()) {
            const QString t = taal == 11 ? "English" : "Dutch";
            QTest::newRow(qPrintable(t + (taal == 11 ? ", y and n" : ", j and n"))) << taal << false;
            QTest::newRow(qPrintable(t + (taal == 11 ? ", Alt+Y and Alt+N" : ", Alt+J and Alt+N"))) << taal << true;
        }
    }
    void theDoubleQuestionAnsweredAndTypedOnAtOnce() {
        QFETCH(int, taal);
        QFETCH(bool, alt);
        const QString r = taal == 11 ? "d" : "r";
        const QString vraag = "5" + r + "-11";  // its last key asks
        // Per board: the contract before the question, the question's
        // declarer, and the two contracts after it.
        const QStringList voor = {"4scz", "3a-1n", "2h+1w"}, leider = {"o", "w", "z"},
                          na1 = {"1a+1n", "2h+1w", "1s+1o"}, na2 = {"3acn", "4scz", "3a-1n"};
        Ronde ronde;
        ronde.taal = taal;
        ronde.volgendSpel = true;
        ronde.toetsen = voor.at(0) + vraag;
        for (int b = 0; b < 3; ++b) {
            const bool ja = (b % 2 == 0) != alt;
            ronde.antwoorden << QString(alt ? "alt+" : "") + (ja ? (taal == 11 ? "y" : "j") : "n");
            ronde.msNaAntwoord << 60 - 30 * b;
            ronde.daarna << leider.at(b) + na1.at(b) + na2.at(b) + (b < 2 ? voor.at(b + 1) + vraag : QString());
            ronde.borden << QStringList{voor.at(b), "5" + r + (ja ? "-1!" : "-11") + leider.at(b), na1.at(b), na2.at(b)};
        }
        Speel(ronde);
    }

    // Enter on an entry that is not whole yet says so; the declarer and the
    // Enter typed after it finish the entry once the message is read.
    void anUnfinishedEntryInEnterMode() {
        if (!InDezeRun(11)) QSKIP("English: in the English run");
        Ronde ronde;
        ronde.enterModus = true;
        ronde.toetsen = "3ac\nn\n4scz\n2h+1w\n3acn\n";
        ronde.antwoorden = {"Return"};
        ronde.borden = {{"3acn", "4scz", "2h+1w", "3acn"}};
        Speel(ronde);
    }

    // The board file cannot be written once, and the message about it
    // comes while the next tables are typed.
    void aWriteFailureWhileTyping() {
        if (!InDezeRun(10)) QSKIP("Dutch: in the Dutch run");
        Ronde ronde;
        ronde.taal = 10;
        ronde.faalBestand = "Spel 01 Drovik";
        ronde.toetsen = "4scz3h+1n2s+1!n3a-1w";
        ronde.antwoorden = {"Return"};
        ronde.borden = {{"4scz", "3h+1n", "2s+1!n", "3a-1w"}};
        Speel(ronde);
    }

    // The Save-as dialog closed by Enter gives the keyboard back to the
    // main window at once: Alt+N pressed straight after it, with no pause,
    // opens the names editor, as a click would.
    void theWindowThatComesBackTakesTheFirstKeys() {
        if (!InDezeRun(11)) QSKIP("English: in the English run");
        testsupport::TempHome home;
        const auto kindje = EngelsHoofdvenster(home);
        if (QTest::currentTestFailed()) return;
        testsupport::EchtKind& kind = *kindje;
        QVERIFY(x_->Toets("alt+e"));
        QVERIFY2(kind.WachtOp("SHOWN frmVeldom02", 10000), qPrintable(kind.Uitvoer()));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ("avond", 40));
        // Enter closes Save-as, and Alt+N goes down in the same instant.
        QVERIFY(x_->NaCommando("Return", 0, QStringList{"alt+n"}, 30));
        QVERIFY2(kind.WachtOp("SHOWN frmVeldom04", 10000), qPrintable(kind.Uitvoer()));
        Beeindig(kind);
    }

    // A click on the main window while the settings window it opened is up
    // leaves the keyboard with the settings window: Esc closes it, and the
    // main window is active again.
    void aClickOnTheDisabledOpenerLeavesTheKeyboardWithItsChild() {
        if (!InDezeRun(11)) QSKIP("English: in the English run");
        testsupport::TempHome home;
        const auto kindje = EngelsHoofdvenster(home);
        if (QTest::currentTestFailed()) return;
        testsupport::EchtKind& kind = *kindje;
        QVERIFY2(kind.WachtOp("WINDOW frmVeldom01 ", 5000), qPrintable(kind.Uitvoer()));
        const QString hoofd = kind.Laatste().section(' ', 2);
        QVERIFY(!hoofd.isEmpty());
        QVERIFY(x_->Toets("alt+t"));
        QVERIFY2(kind.WachtOp("KEYBOARD frmVeldom06", 10000), qPrintable(kind.Uitvoer()));
        QTest::qWait(kLeestijd);
        // Near the main window's left edge: the settings window, narrower
        // and centred like it, leaves that free.
        QVERIFY(x_->Klik(hoofd, 5, 40));
        QVERIFY2(kind.WachtOp("KEYBOARD frmVeldom01", 10000), qPrintable(kind.Uitvoer()));
        QVERIFY2(kind.WachtOp("KEYBOARD frmVeldom06", 10000), qPrintable(kind.Uitvoer()));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Toets("Escape"));
        QVERIFY2(kind.WachtOp("SHOWN frmVeldom01", 10000), qPrintable(kind.Uitvoer()));
        Beeindig(kind);
    }
};

// The results entry on the real X server, for the test above.
class KindEchteToetsen : public TestEchteToetsen {
    Q_OBJECT

private slots:
    void initTestCase() { SetEndHandler([] {}); }
    void cleanupTestCase() {}

    void childTypesIntoResultsEntry() {
        const QString thuis = qEnvironmentVariable("DROVIK_HOME");
        const int spellen = qEnvironmentVariableIntValue("SPELLEN");
        testsupport::WriteTestFile(thuis + "/resultaten/W/W.spellen", QByteArray::number(spellen) + "\r\n");
        testsupport::VensterMelder melder;
        qApp->installEventFilter(&melder);
        frmVeldom11Form& f = StartWedstrijdW(thuis, 8);
        f.chkNieuwSpel.SetValue(qEnvironmentVariableIntValue("VOLGEND_SPEL"));
        f.chkEnter.SetValue(qEnvironmentVariableIntValue("ENTER_MODUS"));
        f.cmdSpel_Click(1);
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == f.widget()->windowHandle(), 10000);
        QTRY_VERIFY(QApplication::focusWidget() == f.txtContract.widget());
        testsupport::Zeg("READY");

        testsupport::LuisterTotEinde();
        // The keys still held go once nothing holds them any more.
        QTRY_VERIFY_WITH_TIMEOUT(HeldKeyCount() == 0 && !QApplication::activeModalWidget(), 5000);
        DoEvents();
        uitslag::WachtOp();
        DoEvents();
        testsupport::Zeg(QStringLiteral("OPEN %1 HELD %2").arg(QApplication::activeModalWidget() ? 1 : 0).arg(HeldKeyCount()));
        qApp->removeEventFilter(&melder);
    }

    void childDealsInTheMainWindow() {
        testsupport::VensterMelder melder;
        qApp->installEventFilter(&melder);
        testsupport::StartProgrammaMetSet();
        if (QTest::currentTestFailed()) return;
        // Which window has the keyboard, as it changes.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
            QString naam = QStringLiteral("none");
            for (Form* f : FormsInZOrder())
                if (w && f->hasWidget() && f->widget()->windowHandle() == w) naam = f->Name();
            testsupport::Zeg("KEYBOARD " + naam);
        });
        testsupport::Zeg(QStringLiteral("WINDOW frmVeldom01 %1").arg(frmVeldom01().widget()->winId()));
        testsupport::LuisterTotEinde();
        qApp->removeEventFilter(&melder);
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEchteToetsen, KindEchteToetsen)
#include "test_frmveldom11_echtetoetsen.moc"
