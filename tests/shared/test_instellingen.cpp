/*
 * Tests for LeesInstellingen, which loads the settings globals from taal.ini in the program
 * folder. Each test gets its own temporary home through TempHome, writes raw key texts with
 * schrijf, calls LeesInstellingen and compares the globals. Between them the tests cover defaults
 * for absent keys, non-numbers reading as 0, numbers out of range counting as absent, the point
 * window brought inside the spinner rules, the fallback to language 10, flags folded to 0 or 1,
 * and the ZetPuntenToepassen callback. The globals outlive each test, so cleanup puts back the two
 * that tests change.
 */
#include <QtTest>

#include "system/Paths.h"
#include "shared/BasVeldom.h"
#include "support/TestSupport.h"

namespace {

// Writes into the taal.ini that LeesInstellingen reads; the first test proves the path through
// IniBestand.
void schrijf(const QString& sectie, const QString& sleutel, const QString& waarde) {
    SchrijfIni(sectie, sleutel, waarde, sys::programFolder() + "/taal.ini");
}

}  // namespace

class TestInstellingen : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function. The callback must be cleared because the lambda
    // in checkBoxIsSetWhileLoadingAndFlagEndsFalse captures that test's locals by reference, and
    // they are gone once the test returns.
    void cleanup() {
        TaalNummer = 10;
        ZetPuntenToepassen = nullptr;
    }

    void missingFileGivesEveryDefault() {
        testsupport::TempHome home;
        // Every global is first set to a value that differs from its default, so the comparisons
        // prove LeesInstellingen overwrites it rather than leaving it as it was.
        TaalNummer = 11;
        Tien = false;
        MinimaalPunten = MaximaalPunten = Multy2RuitenWKMax = Multy2RuitenLaatsteHand = -7;
        LeesInstellingen();
        QCOMPARE(IniBestand, home.path() + "/taal.ini");
        QCOMPARE(TaalNummer, 10);
        QVERIFY(Tien);
        QCOMPARE((QList<int>{MinimaalPunten, MaximaalPunten, MinMaxToepassen, Maxlengte,
                             ZesKaartHonneurs}),
                 (QList<int>{12, 24, 1, 8, 2}));
        QCOMPARE((QList<int>{NietKwetsbaarMin, NietKwetsbaarMax, KwetsbaarMin, KwetsbaarMax,
                             AantalHonneurs, LaatsteHand}),
                 (QList<int>{5, 10, 8, 10, 2, 1}));
        QCOMPARE((QList<int>{MuiderbergNKMin, MuiderbergNKMax, MuiderbergWKMin, MuiderbergWKMax,
                             MuiderbergLaatsteHand}),
                 (QList<int>{5, 10, 8, 10, 1}));
        QCOMPARE((QList<int>{Multy2RuitenNKMin, Multy2RuitenNKMax, Multy2RuitenWKMin,
                             Multy2RuitenWKMax, Multy2RuitenHonneurs, Multy2RuitenLaatsteHand}),
                 (QList<int>{6, 10, 8, 11, 2, 1}));
        QCOMPARE(PrintRichtingKlembord, 0);
        QVERIFY(!QFileInfo::exists(IniBestand));  // reading writes nothing
    }

    void storedValuesAreLoaded() {
        testsupport::TempHome home;
        schrijf("Taal", "nummer", "11");
        schrijf("Tien", "Tien", "0");
        // A leading blank is accepted, and "22x" reads as its leading number, 22.
        schrijf("Punten", "MinimaalPunten", " 15");
        schrijf("Punten", "MaximaalPunten", "22x");
        schrijf("6 kaart 11 punten", "Aantal honneurs", "3");
        schrijf("Zwakke 2", "Aantalhonneurs", "1");  // written in another case
        schrijf("Multy 2 Ruiten", "Multy2RuitenWKMax", "12");
        schrijf("Printer", "Print Richting Klembord", "2");
        LeesInstellingen();
        QCOMPARE(TaalNummer, 11);
        // The language number also switches the texts: with 11, TaalTekst(1) is English.
        QCOMPARE(TaalTekst(1), QString("North"));
        QVERIFY(!Tien);
        QCOMPARE(MinimaalPunten, 15);
        QCOMPARE(MaximaalPunten, 22);
        QCOMPARE(ZesKaartHonneurs, 3);
        QCOMPARE(AantalHonneurs, 1);
        QCOMPARE(Multy2RuitenWKMax, 12);
        QCOMPARE(PrintRichtingKlembord, 2);
    }

    void textsThatAreNoNumberReadAsZero() {
        testsupport::TempHome home;
        schrijf("Tien", "Tien", "abc");
        schrijf("Punten", "MinimaalPunten", "veel");
        schrijf("Punten", "MaxLengte", "x");
        schrijf("Zwakke 2", "LaatsteHand", "nee");
        schrijf("Multy 2 Ruiten", "Multy2RuitenWKMax", "?");
        LeesInstellingen();
        QVERIFY(!Tien);
        QCOMPARE(MinimaalPunten, 1);  // 0, brought inside the spinner rules
        QCOMPARE(Maxlengte, 0);
        QCOMPARE(LaatsteHand, 0);
        QCOMPARE(Multy2RuitenWKMax, 0);
        QCOMPARE(MaximaalPunten, 24);  // absent: the default
    }

    // A point window edited by hand is loaded as the spinners can show it
    // (1 <= min < max, min + max <= 40), the same for every window that
    // shows it; the file keeps its text.
    void pointWindowOutsideTheRulesIsLoadedInsideThem_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<int>("loadedMin");
        QTest::addColumn<int>("loadedMax");
        QTest::newRow("inside") << "12" << "24" << 12 << 24;
        // A sum above 40 is loaded as 19 and 21, the closest pair with min < max and a sum of 40;
        // "both 40" ends the same way.
        QTest::newRow("sum above 40") << "25" << "30" << 19 << 21;
        // A max that is not above min is raised to min + 1, for example 15/7 becomes 15/16 and
        // 10/10 becomes 10/11.
        QTest::newRow("max below min") << "15" << "7" << 15 << 16;
        QTest::newRow("max equals min") << "10" << "10" << 10 << 11;
        QTest::newRow("both 40") << "40" << "40" << 19 << 21;
        QTest::newRow("min 0") << "0" << "24" << 1 << 24;
        // A min below 1 becomes 1 and the max is then raised to at least min + 1, so -5/-3 becomes
        // 1/2.
        QTest::newRow("negative") << "-5" << "-3" << 1 << 2;
        QTest::newRow("sum exactly 40") << "19" << "21" << 19 << 21;
    }
    void pointWindowOutsideTheRulesIsLoadedInsideThem() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(int, loadedMin);
        QFETCH(int, loadedMax);
        testsupport::TempHome home;
        schrijf("Punten", "MinimaalPunten", min);
        schrijf("Punten", "MaximaalPunten", max);
        // The bytes are taken before loading so the last comparison can prove that the clamping
        // changes only the globals, never the file.
        const QByteArray voor = testsupport::ReadTestFile(home.file("taal.ini"));
        LeesInstellingen();
        QCOMPARE(MinimaalPunten, loadedMin);
        QCOMPARE(MaximaalPunten, loadedMax);
        QCOMPARE(testsupport::ReadTestFile(home.file("taal.ini")), voor);
    }

    void numbersBeyondAnIntegerOrLayoutCountAsAbsent() {
        testsupport::TempHome home;
        // 40000 is read as absent, so the default 24 is kept; 9 is no layout, so the default 0 is
        // kept.
        schrijf("Punten", "MaximaalPunten", "40000");
        schrijf("Printer", "Print Richting Klembord", "9");
        LeesInstellingen();
        QCOMPARE(MaximaalPunten, 24);
        QCOMPARE(PrintRichtingKlembord, 0);
    }

    void languageOtherThanDutchOrEnglishIsDutch() {
        testsupport::TempHome home;
        // None of these values is 10 or 11: too high, zero, negative, and a number followed by
        // text. Setting 11 before each read keeps a leftover English setting from passing the
        // check.
        for (const char* waarde : {"12", "0", "-11", "1e"}) {
            schrijf("Taal", "nummer", waarde);
            TaalNummer = 11;
            LeesInstellingen();
            QCOMPARE(TaalNummer, 10);
            QCOMPARE(TaalTekst(1), QString("Noord"));
        }
    }

    void flagsReadAsZeroOrOne() {
        testsupport::TempHome home;
        // 6 and -1 both load as 1 and 0 stays 0, so any nonzero value reads as set.
        schrijf("Multy 2 Ruiten", "Multy2RuitenLaatsteHand", "6");
        schrijf("Muiderbergse 2", "MuiderbergLaatsteHand", "0");
        schrijf("Zwakke 2", "LaatsteHand", "-1");
        schrijf("Punten", "MinMaxToepassen", "0");
        LeesInstellingen();
        QCOMPARE(Multy2RuitenLaatsteHand, 1);
        QCOMPARE(MuiderbergLaatsteHand, 0);
        QCOMPARE(LaatsteHand, 1);
        QCOMPARE(MinMaxToepassen, 0);
        // Writing 0 and reading again shows that a later load clears a flag that an earlier load
        // had set.
        schrijf("Multy 2 Ruiten", "Multy2RuitenLaatsteHand", "0");
        LeesInstellingen();
        QCOMPARE(Multy2RuitenLaatsteHand, 0);
    }

    void checkBoxIsSetWhileLoadingAndFlagEndsFalse() {
        testsupport::TempHome home;
        schrijf("Punten", "MinMaxToepassen", "0");
        int gezien = -1;
        bool bezigTijdensZetten = false;
        // The callback records the value it gets and the state of BezigMetLaden at the moment of
        // the call.
        ZetPuntenToepassen = [&](int waarde) {
            gezien = waarde;
            bezigTijdensZetten = BezigMetLaden;
        };
        BezigMetLaden = true;
        LeesInstellingen();
        QCOMPARE(gezien, 0);
        // The flag is still set while the check box value is pushed, and LeesInstellingen has
        // cleared it by the time it returns.
        QVERIFY(bezigTijdensZetten);
        QVERIFY(!BezigMetLaden);
    }
};

// Runs without a GUI application; these tests show no window.
QTEST_GUILESS_MAIN(TestInstellingen)
#include "test_instellingen.moc"
