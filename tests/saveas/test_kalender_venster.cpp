// The calendar window on its own: the grid it draws for a month, the marked
// day, the clamp on month and year changes, empty cells, both date patterns.
#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "platform/App.h"
#include "platform/Events.h"
#include "saveas/frmVeldom03.h"
#include "shared/BasVeldom.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;

// Qt Test case for the calendar form alone. init and cleanup give each slot a fresh home, so no
// form or global value is carried from one slot to the next.
class TestKalenderVenster : public QObject {
    Q_OBJECT

    testsupport::VensterThuis home;

    // Shows month m of year j (list choices, as the user makes them).
    frmVeldom03Form& Toon(int jaar, int maand) {
        // The form is fetched again on every call and handed back by reference. The year is set
        // before the month, so the grid read afterwards belongs to both values. The month list is
        // 0-based, so Toon(2026, 3) selects index 2.
        frmVeldom03Form& k = frmVeldom03();
        k.comJaar.SetText(QString::number(jaar));
        k.comMaand.SetListIndex(maand - 1);
        return k;
    }
    // Cells run from 1 to 42, six rows of seven, Monday first: lblDag[1] is Ma and lblDag[7] is
    // Zo.
    QString Cel(int i) { return frmVeldom03().lblDatum[i].Caption(); }
    // Looks for cells painted with the marking back colour. It returns 0 when no cell is marked
    // and -1 when two or more are, so a compare against an expected cell number fails in both
    // cases.
    int GekozenCel() {
        int gevonden = 0;
        for (int i = 1; i <= 42; ++i) {
            if (frmVeldom03().lblDatum[i].BackColor() == 0xC0FFC0) {
                if (gevonden) return -1;  // more than one
                gevonden = i;
            }
        }
        return gevonden;
    }

private slots:
    // Application setup runs once for all slots.
    void initTestCase() { SetupApplication(*qApp); }
    void init() {
        home.Begin({.mailTxt = false});
        KalenderModus = 0;
        // A leftover non-empty date lets opensOnTodayWithNothingChosen prove that opening the form
        // empties it.
        GekozenDatum = "vorige";
    }
    void cleanup() {
        home.Einde();
    }

    void opensOnTodayWithNothingChosen() {
        frmVeldom03Form& k = frmVeldom03();
        const QDate vandaag = QDate::currentDate();
        QVERIFY(GekozenDatum.isEmpty());
        QCOMPARE(k.Dag(), vandaag.day());
        QCOMPARE(k.comMaand.ListIndex(), vandaag.month() - 1);
        QCOMPARE(k.comJaar.Text(), QString::number(vandaag.year()));
        // The year list starts at 2012 and ends at the later of 2042 and today plus twenty. In
        // 2026 that is max(2042, 2046) = 2046, so the list has 2046 - 2012 + 1 = 35 entries.
        const int laatste = std::max(2042, vandaag.year() + 20);
        QCOMPARE(k.comJaar.ListCount(), laatste - 2012 + 1);
        QCOMPARE(k.comJaar.List(0), QString("2012"));
        QCOMPARE(k.comJaar.List(k.comJaar.ListCount() - 1), QString::number(laatste));
        QCOMPARE(k.comMaand.ListCount(), 12);
        QCOMPARE(k.comMaand.List(0), QString("januari"));
        QCOMPARE(k.lblDag[1].Caption(), QString("Ma"));
        QCOMPARE(k.lblDag[7].Caption(), QString("Zo"));
        QCOMPARE(Cel(GekozenCel()), QString::number(vandaag.day()));
        // Before Show the caption is the bare title. The chosen date, day first, is added only
        // once the form is shown.
        QCOMPARE(k.Caption(), QString("Kalender"));
        k.Show();
        QCOMPARE(k.Caption(), QString("Kalender (%1)").arg(vandaag.toString("dd-MM-yyyy")));
    }

    // February 2021 starts on a Monday and has 28 days, so days 1 to 28 fill cells 1 to 28. Row
    // five (29 to 35) stays visible though empty, and row six (36 to 42) is hidden.
    void february2021() {
        Toon(2021, 2);
        QCOMPARE(Cel(1), QString("1"));
        QCOMPARE(Cel(28), QString("28"));
        QCOMPARE(Cel(29), QString());
        for (int i = 36; i <= 42; ++i)
            QVERIFY(!frmVeldom03().lblDatum[i].Visible());
        QVERIFY(frmVeldom03().lblDatum[35].Visible());
    }

    void rowSixShownWhenTheMonthReachesIt() {
        // Day 1 falls in cell 7, so day d falls in cell d + 6 and day 31 lands in cell 37, in row
        // six. Row six is therefore shown, with cells 38 to 42 blank.
        Toon(2026, 3);  // starts on Sunday, 31 days
        QCOMPARE(Cel(7), QString("1"));
        QCOMPARE(Cel(37), QString("31"));
        QVERIFY(frmVeldom03().lblDatum[36].Visible());
        QVERIFY(frmVeldom03().lblDatum[42].Visible());
        QCOMPARE(Cel(42), QString());
    }

    void dayKeptWithinTheMonth() {
        frmVeldom03Form& k = Toon(2026, 1);
        // January 2026 starts on a Thursday, so day d sits in cell d + 3. Cell 34 is day 31, and
        // cell 8 (used below) is day 5.
        k.lblDatum[34].fireClick();  // January 2026: day 1 in cell 4, 31 in cell 34
        QCOMPARE(k.Dag(), 31);
        QCOMPARE(GekozenDatum, QString("31-01-2026"));
        // February has no 31st, so the day is clamped to 28. The handed-over date, the marked cell
        // and the caption all follow.
        k.comMaand.SetListIndex(1);
        QCOMPARE(k.Dag(), 28);
        QCOMPARE(GekozenDatum, QString("28-02-2026"));
        QCOMPARE(Cel(GekozenCel()), QString("28"));
        QCOMPARE(k.Caption(), QString("Kalender (28-02-2026)"));
        // 29 February of a leap year, then a year without one.
        k.comJaar.SetText("2024");
        // February 2024 also starts on a Thursday, so day 29 sits in cell 29 + 3 = 32.
        k.lblDatum[32].fireClick();
        QCOMPARE(GekozenDatum, QString("29-02-2024"));
        // 2025 is not a leap year, so 29 February is clamped to 28.
        k.comJaar.SetText("2025");
        QCOMPARE(GekozenDatum, QString("28-02-2025"));
        QCOMPARE(Cel(GekozenCel()), QString("28"));
    }

    void emptyCellChangesNothing() {
        // Cell 10 is day 7 (10 - 3). Cell 2 lies before day 1 in cell 4, and cell 40 lies after
        // day 29 in cell 32. Clicks on those empty cells must leave the date, caption, mark and
        // day unchanged.
        frmVeldom03Form& k = Toon(2024, 2);
        k.lblDatum[10].fireClick();
        const QString voor = GekozenDatum;
        const QString titel = k.Caption();
        const int cel = GekozenCel();
        k.lblDatum[2].fireClick();
        k.lblDatum[40].fireClick();
        QCOMPARE(GekozenDatum, voor);
        QCOMPARE(k.Caption(), titel);
        QCOMPARE(GekozenCel(), cel);
        QCOMPARE(k.Dag(), 7);
    }

    void okInBothPatterns_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("datum");
        // Language numbers 10 and 11 choose the handed-over pattern: dd-MM-yyyy for Dutch,
        // yyyy-MM-dd for English. Cell 8 in January 2026 is the 5th.
        QTest::newRow("Dutch") << 10 << "05-01-2026";
        QTest::newRow("English") << 11 << "2026-01-05";
    }
    void okInBothPatterns() {
        QFETCH(int, taal);
        QFETCH(QString, datum);
        TaalNummer = taal;
        frmVeldom03Form& k = Toon(2026, 1);
        k.lblDatum[8].fireClick();
        // OK unloads the form and leaves the date in GekozenDatum.
        k.cmdOK.Click();
        QVERIFY(!frmVeldom03_IsLoaded());
        QCOMPARE(GekozenDatum, datum);
    }

    // The title keeps the format it opens with, day first, whatever is
    // chosen and however: a click, a month, an arrow key; the date handed
    // over follows the language's pattern.
    void theCaptionKeepsOneFormatInBothLanguages_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("gekozen");
        QTest::newRow("Dutch") << 10 << "Kalender" << "20-02-2026";
        QTest::newRow("English") << 11 << "Calendar" << "2026-02-20";
    }
    void theCaptionKeepsOneFormatInBothLanguages() {
        QFETCH(int, taal);
        QFETCH(QString, naam);
        QFETCH(QString, gekozen);
        TaalNummer = taal;
        frmVeldom03Form& k = frmVeldom03();
        k.Show();
        const QDate vandaag = QDate::currentDate();
        QCOMPARE(k.Caption(), naam + QString(" (%1)").arg(vandaag.toString("dd-MM-yyyy")));
        Toon(2026, 1).lblDatum[8].fireClick();
        // The month change below keeps day 5. Then Right makes it 6 and each Down adds 7: 6 + 14 =
        // 20 February. The caption stays day first in both languages.
        QCOMPARE(k.Caption(), naam + " (05-01-2026)");
        k.comMaand.SetListIndex(1);
        QCOMPARE(k.Caption(), naam + " (05-02-2026)");
        k.comJaar.SetFocus();
        QTest::keyClick(k.widget()->focusWidget(), Qt::Key_Tab);  // to the day grid
        for (Qt::Key toets : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(k.widget()->focusWidget(), toets);
        QCOMPARE(k.Caption(), naam + " (20-02-2026)");
        k.cmdOK.Click();
        QCOMPARE(GekozenDatum, gekozen);
    }

    void backHandsOverNoDate() {
        frmVeldom03Form& k = Toon(2026, 1);
        k.lblDatum[8].fireClick();
        QVERIFY(!GekozenDatum.isEmpty());
        // Back empties the date. Closing with the close box, with no day clicked, also hands over
        // nothing.
        k.cmdTerug.Click();
        QVERIFY(GekozenDatum.isEmpty());
        frmVeldom03().Show();
        frmVeldom03().widget()->close();
        QVERIFY(!frmVeldom03_IsLoaded());
        QVERIFY(GekozenDatum.isEmpty());
    }

    // The day grid is a stop of the Tab order, between the lists and the
    // buttons, and the arrow keys choose the day on it.
    void theDayIsChosenWithTheArrowKeys() {
        frmVeldom03Form& k = Toon(2026, 1);
        k.Show();
        k.lblDatum[8].fireClick();  // 5 January
        k.comJaar.SetFocus();
        QTest::keyClick(k.widget()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(k.widget()->focusWidget(), k.fraBackGround.widget());
        // From 5 January: Right gives 6, Down 13, Down 20, Left 19. Day 19 sits in cell 19 + 3 =
        // 22.
        for (Qt::Key toets : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
            QTest::keyClick(k.widget()->focusWidget(), toets);
        QCOMPARE(k.Dag(), 19);
        QCOMPARE(GekozenCel(), 22);
        QCOMPARE(k.Caption(), QString("Kalender (19-01-2026)"));
        // Up goes 19, 12, 5. A third Up from 5 would give -2, which is no day, so the day stays at
        // 5.
        for (int i = 0; i < 3; ++i) QTest::keyClick(k.widget()->focusWidget(), Qt::Key_Up);
        QCOMPARE(k.Dag(), 5);  // no day above the first week
        QTest::keyClick(k.widget()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(k.widget()->focusWidget(), k.cmdTerug.widget());
        QCOMPARE(k.cmdTerug.Caption(), QString("&Terug"));
        QCOMPARE(k.cmdOK.Caption(), QString("&OK"));
    }

    void typingInTheListsIsDropped() {
        frmVeldom03Form& k = Toon(2026, 5);
        k.Show();
        int toets = 'x';
        // fireKeyPress passes the key by reference, and the form zeroes it to drop the key. The
        // month therefore stays at May, index 4.
        k.comJaar.fireKeyPress(toets);
        QCOMPARE(toets, 0);
        toets = '7';
        k.comMaand.fireKeyPress(toets);
        QCOMPARE(toets, 0);
        QCOMPARE(k.comMaand.ListIndex(), 4);
    }
};

QTEST_MAIN(TestKalenderVenster)
#include "test_kalender_venster.moc"
