// Real keys on a real X server, typed on at once after a command, as the
// fingers of a user who knows the program do: the keys after a command go
// where the command leads, never to the window it leaves. A name typed
// straight after Save-as's access key is the dialog's name, whole; Alt+S
// then deals no new set behind it; Esc straight after the print, Save-as or
// names key closes that window and nothing more; Enter straight after the
// print key accepts the print dialog. The next keys follow the command 0,
// 30 and 60 ms after it, with no pause for reading: what counts is what is
// stored and on screen afterwards.
//
// The support (support/EchtProgramma.h) starts Xvfb and openbox and the
// program in a child on it; xdotool types. TEST_TAAL=nl or en runs one
// language, as ctest does.
#include <QApplication>
#include <QtTest>

#include "support/ChildMain.h"
#include "support/EchtProgramma.h"

using namespace testsupport;

namespace {

// The pauses between a command and the keys after it.
void VoegTussenpozenToe() {
    QTest::addColumn<int>("ms");
    for (int ms : {0, 30, 60}) QTest::newRow(qPrintable(QStringLiteral("%1 ms").arg(ms))) << ms;
}

}  // namespace

class TestEchteToetsenCommando : public EchtProgrammaTest {
    Q_OBJECT

    // The Save-as dialog is gone, one file is saved under `naam`, and it
    // holds the set that was on screen (`set`, as SET gave it).
    void BewaardAls(const QString& naam, const QString& set, const QString& wanneer) {
        QVERIFY2(HoofdvensterAlleen() && Bewaard() == QStringList{naam},
                 qPrintable(wanneer + ": expected Save-as gone and " + naam + " saved; found " + Gevonden()));
        QVERIFY2(SetInBestand(naam) == set, qPrintable(naam + " holds another set than the one on screen"));
    }

private slots:
    void initTestCase() { StartX(); }
    void initTestCase_data() { TalenAlsData(); }
    void cleanup() { RuimOp(); }
    void cleanupTestCase() { x_.reset(); }

    // A name typed on at once after Save-as's access key, with Enter: the
    // set is saved under that whole name, and nothing of it acted in the
    // main window.
    void aNameTypedStraightAfterSaveAs_data() { VoegTussenpozenToe(); }
    void aNameTypedStraightAfterSaveAs() {
        QFETCH(int, ms);
        STAP(Start());
        const QString voor = Staat();
        const QString set = Kind().Vraag("SET");
        QVERIFY(x_->NaCommando(taal_.opslaan, ms, "Avond1\n", 30));
        STAP(BewaardAls("Avond1.txt", set, "\"Avond1\" and Enter typed " + Na(ms, taal_.opslaan)));
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
    }

    // Alt+S on at once after Save-as's access key deals nothing (in the
    // main window it deals a new set): the set saved then is the set the
    // user saw.
    void altSStraightAfterSaveAsDealsNothing_data() { VoegTussenpozenToe(); }
    void altSStraightAfterSaveAsDealsNothing() {
        QFETCH(int, ms);
        STAP(Start());
        const QString voor = Staat();
        const QString set = Kind().Vraag("SET");
        QVERIFY(x_->NaCommando(taal_.opslaan, ms, QStringList{"alt+s"}, 0));
        STAP(Wacht("SHOWN frmVeldom02", kBinnen));
        QTest::qWait(kLeestijd);
        const QString staat = Staat();
        QVERIFY2(Veld(staat, "set") == Veld(voor, "set") && Veld(staat, "runs") == Veld(voor, "runs"),
                 qPrintable("Alt+S " + Na(ms, taal_.opslaan) + " dealt a new set behind Save-as"));
        QVERIFY(x_->Typ("Avond2\n", 40));
        STAP(BewaardAls("Avond2.txt", set, "\"Avond2\" and Enter typed in Save-as"));
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
    }

    // Esc on at once after the key of the print dialog, Save-as or the
    // names editor closes that one (in the main window Esc ends the
    // program): the program runs on with its set, nothing printed or
    // saved.
    void escStraightAfterACommand_data() {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<int>("ms");
        for (const char* wat : {"print", "Save-as", "names"})
            for (int ms : {0, 30, 60}) QTest::newRow(qPrintable(QStringLiteral("%1, %2 ms").arg(wat).arg(ms))) << wat << ms;
    }
    void escStraightAfterACommand() {
        QFETCH(QString, wat);
        QFETCH(int, ms);
        STAP(Start());
        const Commando c = CommandoVan(wat, taal_);
        const QString voor = Staat();
        QVERIFY(x_->NaCommando(c.toets, ms, QStringList{"Escape"}, 0));
        const QString wanneer = "Esc " + Na(ms, c.toets);
        const bool kwam = Kind().WachtOp(c.open, kBinnen);
        const bool dicht = kwam && Dicht(c);
        STAP(NietBeeindigd(wanneer));
        QVERIFY2(kwam, qPrintable(c.naam + " did not come; " + wanneer + ": " + Gevonden()));
        QVERIFY2(dicht, qPrintable(c.naam + " is still open 5 s after " + wanneer));
        STAP(NietsGeprint(voor));
        QVERIFY2(Bewaard().isEmpty(), qPrintable("saved: " + Bewaard().join(", ")));
    }

    // Enter on at once after the print key accepts the print dialog: the
    // print runs and asks for the first PDF's name. Esc there, and at the
    // message it brings, stops it.
    void enterStraightAfterPrintAcceptsIt_data() { VoegTussenpozenToe(); }
    void enterStraightAfterPrintAcceptsIt() {
        QFETCH(int, ms);
        STAP(Start());
        const QString voor = Staat();
        QVERIFY(x_->NaCommando("alt+p", ms, QStringList{"Return"}, 0));
        const QString wanneer = "Enter " + Na(ms, "alt+p");
        STAP(Wacht("DIALOG print", kBinnen));
        QVERIFY2(Kind().WachtOp("CLOSED print", kBinnen),
                 qPrintable("the print dialog is still open 5 s after " + wanneer));
        QVERIFY2(Kind().WachtOp("DIALOG file", 30000),
                 qPrintable("the print dialog closed, but no PDF file dialog came after " + wanneer + ":\n" +
                            Kind().Uitvoer()));
        STAP(Wacht("ACTIVE file"));
        QTest::qWait(kLeestijd);
        STAP(Toets("Escape"));
        QTest::qWait(200);
        STAP(Toets("Escape"));
        STAP(Wacht("GONE", kBinnen));
        STAP(NietsGeprint(voor));
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEchteToetsenCommando, ProgrammaKind)
#include "test_echtetoetsen_commando.moc"
