// Real keys on a real X server, held down and typed at a window the user
// cannot see. A key belongs to the window where it went down: Esc held
// 1.5 s, so that the server repeats it, closes that window, dialog or box
// and nothing behind it (in the main window Esc ends the program), however
// slowly the program reads its events. And no key acts in a window the user
// cannot see: with Save-as minimised, keys typed at the main window it
// blocks bring it back on screen and save nothing.
//
// The support (support/EchtProgramma.h) starts Xvfb and openbox and the
// program in a child on it; xdotool types and minimises. TEST_TAAL=nl or en
// runs one language, as ctest does.
#include <QApplication>
#include <QtTest>

#include "support/ChildMain.h"
#include "support/EchtProgramma.h"

using namespace testsupport;

class TestEchteToetsenHoudenVerbergen : public EchtProgrammaTest {
    Q_OBJECT

private slots:
    void initTestCase() { StartX(); }
    void initTestCase_data() { TalenAlsData(); }
    void cleanup() { RuimOp(); }
    void cleanupTestCase() { x_.reset(); }

    // Esc held at the print dialog, Save-as or the names editor: that one
    // closes, nothing is printed, and the program runs on with its set.
    void aHeldEscClosesOnlyItsWindow_data() {
        QTest::addColumn<QString>("wat");
        for (const char* wat : {"print", "Save-as", "names"}) QTest::newRow(wat) << QString(wat);
    }
    void aHeldEscClosesOnlyItsWindow() {
        QFETCH(QString, wat);
        STAP(Start());
        const Commando c = CommandoVan(wat, taal_);
        const QString voor = Staat();
        STAP(Open(c));
        QVERIFY(x_->Houd("Escape", 1500));
        const bool dicht = Dicht(c);
        QTest::qWait(kNaloop);
        STAP(NietBeeindigd("Esc held 1.5 s at " + c.naam));
        QVERIFY2(dicht, qPrintable(c.naam + " is still open after Esc was held there: " + Gevonden()));
        STAP(NietsGeprint(voor));
    }

    // The same at the message that MAIL.TXT is missing, as the program
    // starts: the message closes and the program starts.
    void aHeldEscAtAStartUpMessage() {
        STAP(StartMetMelding());
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Houd("Escape", 1500));
        STAP(Wacht("GONE", kBinnen));
        STAP(Wacht("READY", 20000));
        QTest::qWait(kNaloop);
        STAP(NietBeeindigd("Esc held 1.5 s at the start-up message"));
        STAP(LooptNog());
    }

    // Save-as minimised: a name and Enter typed at the main window it
    // blocks save nothing, and Save-as is back on screen, not minimised,
    // and active. Esc then closes it.
    void keysAtTheMainWindowBehindAMinimisedSaveAs() {
        STAP(Start());
        const QString voor = Staat();
        STAP(Open(CommandoVan("Save-as", taal_)));
        const QString bewaar = Kind().Vraag("VENSTER frmVeldom02");
        QVERIFY(x_->Minimaliseer(bewaar));
        QVERIFY2(QTest::qWaitFor([&] { return x_->Geminimaliseerd(bewaar); }, kBinnen),
                 "the window manager did not minimise Save-as");
        QTest::qWait(kLeestijd);
        const QString actief = x_->ActiefVenster();
        QVERIFY(x_->Typ("Geheim7\n", 30));
        QTest::qWait(kNaloop);
        QVERIFY2(Bewaard().isEmpty(), qPrintable("typed at the main window (active window " + actief +
                                                 ") with Save-as (" + bewaar + ") minimised: " + Gevonden()));
        QVERIFY2(Veld(Staat(), "vensters") == "frmVeldom01 frmVeldom02",
                 qPrintable("Save-as closed unseen: " + Gevonden()));
        QVERIFY2(QTest::qWaitFor([&] { return !x_->Geminimaliseerd(bewaar); }, kBinnen),
                 "Save-as is still minimised after the keys typed at the main window");
        QString nu;
        QVERIFY2(QTest::qWaitFor([&] { return (nu = x_->ActiefVenster()) == bewaar; }, kBinnen),
                 qPrintable("Save-as (" + bewaar + ") is back, but the active window is " + nu));
        QTest::qWait(kLeestijd);
        STAP(Toets("Escape"));
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEchteToetsenHoudenVerbergen, ProgrammaKind)
#include "test_echtetoetsen_houden_verbergen.moc"
