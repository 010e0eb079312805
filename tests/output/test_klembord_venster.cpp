// The clipboard window: choosing a layout, pressing Start and reading the
// clipboard; the spinner, the options, closing, F7.

#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "main/frmVeldom01.h"
#include "output/frmVeldom17.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "system/Profile.h"
#include "platform/Screen.h"
#include "shared/BasVeldom.h"
#include "support/MailTxtFixture.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;
using namespace sys;

namespace {

// A '~'-separated record: a three-digit deal number, sixteen holdings given four per hand for
// Noord, Oost, Zuid and West in suit order S, H, R, K, then the four names with their points.
const QString Voorbeeld =
    "005~AH52~VB3~A84~H76~VT9~AH8~HB5~VB32~B876~T9765~32~AT~43~42~VT976~9854~"
    "Noord(17)~Oost(16)~Zuid(5)~West(2)";

QString Record(int nummer) {
    QString r = Voorbeeld;
    // The first three characters are replaced by the last three digits of 1000 plus the number;
    // for example 7 gives "1007" and so "007".
    return r.replace(0, 3, QString::number(1000 + nummer).right(3));
}

// The records go into lstSpellenSet1 in order 1 to aantal, and lstDitSpel gets the numbers from
// aantal down to 1; a count of 1 uses Voorbeeld itself, deal 5, and a count of 0 leaves both lists
// empty.
void VulSet(int aantal) {
    frmVeldom01().lstSpellenSet1.Clear();
    frmVeldom01().lstDitSpel.Clear();
    if (aantal == 1) {
        frmVeldom01().lstSpellenSet1.AddItem(Voorbeeld);
        frmVeldom01().lstDitSpel.AddItem("1");
        return;
    }
    for (int k = 1; k <= aantal; ++k) frmVeldom01().lstSpellenSet1.AddItem(Record(k));
    for (int k = aantal; k >= 1; --k) frmVeldom01().lstDitSpel.AddItem(QString::number(k));
}

QString Klembord() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class TestKlembordVenster : public QObject {
    Q_OBJECT
    testsupport::VensterThuis home;

    void Sluit() {
        // The clipboard window is unloaded before the main window, and each only if it is loaded.
        if (frmVeldom17_IsLoaded()) Unload(frmVeldom17());
        if (frmVeldom01_IsLoaded()) Unload(frmVeldom01());
        DoEvents();
    }

private slots:
    void init() {
        home.Begin({.instellingen = true, .taal = 0});
        // The main window takes the ten setting from taal.ini when it loads.
        SchrijfIni("Tien", "Tien", "1", IniBestand);
        // The globals are set to the same values as the ini.
        TaalNummer = 10;
        Tien = true;
        // The clipboard is seeded with "vorige", so a test can see when nothing was copied.
        QGuiApplication::clipboard()->setText("vorige");
    }
    void cleanup() {
        Sluit();
        home.Einde();
    }

    void chooseLayoutPressStartReadClipboard() {
        VulSet(1);
        frmVeldom17().Show();
        // Choosing layout 2 stores it in PrintRichtingKlembord and in the ini, and shows only its
        // own Start button.
        frmVeldom17().optHoe[2].userSelected();
        QCOMPARE(PrintRichtingKlembord, 2);
        QCOMPARE(ReadProfileString(IniBestand, "Printer", "Print Richting Klembord"), QString("2"));
        QVERIFY(frmVeldom17().cmdStart2.Visible());
        QVERIFY(!frmVeldom17().cmdStart.Visible() && !frmVeldom17().cmdStart3.Visible());

        testsupport::PromptScript prompts;
        prompts.answer(vbOK);
        frmVeldom17().cmdStart2.Click();
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.last().text, QString("Spellen in het klembord"));
        QCOMPARE(prompts.last().title, QString("Print naar het Klembord"));
        QCOMPARE(prompts.last().icon(), int(vbInformation));
        // The expected text is the deal number, dealer and vulnerability, then each hand with its
        // points and one line per suit, then 80 dashes; every line ends in CRLF.
        const QString verwacht =
            "5\r\nGever: Noord\r\nKwetsbaar: Noord-Zuid\r\n\r\n"
            "Noord (17)\r\nS:AH52\r\nH:VB3\r\nR:A84\r\nK:H76\r\n\r\n"
            "Oost (16)\r\nS:VT9\r\nH:AH8\r\nR:HB5\r\nK:VB32\r\n\r\n"
            "Zuid (5)\r\nS:B876\r\nH:T9765\r\nR:32\r\nK:AT\r\n\r\n"
            "West (2)\r\nS:43\r\nH:42\r\nR:VT976\r\nK:9854\r\n\r\n" +
            QString(80, '-') + "\r\n\r\n";
        QCOMPARE(Klembord(), verwacht);
        // The preview shows the deal.
        QCOMPARE(frmVeldom17().lblSpelNummer2.Caption(), QString("5"));
        // Label index 1 is Oost's points, and holding index 9 is the tenth holding of the record,
        // Zuid's hearts.
        QCOMPARE(frmVeldom17().lblPunten2[1].Caption(), QString("(16)"));
        QCOMPARE(frmVeldom17().lblHand2[9].Caption(), QString("T9765"));
    }

    void layoutZeroFollowsTheOptionBoxes() {
        VulSet(2);
        frmVeldom17().Show();
        frmVeldom17().optHoe[0].userSelected();
        // With layout 0 chosen, this toggle switches the points off, so their labels are hidden
        // and empty.
        frmVeldom17().chkMeeAfdrukken.userToggled();
        QVERIFY(!frmVeldom17().lblPunten[0].Visible());
        QCOMPARE(frmVeldom17().lblPunten[0].Caption(), QString());
        testsupport::PromptScript prompts;
        prompts.answer(vbOK);
        frmVeldom17().cmdStart.Click();
        QStringList regels = Klembord().split("\r\n");
        QCOMPARE(regels[4], QString("Noord\t\tOost\t\tZuid\t\tWest\t\t"));
        QCOMPARE(regels[5], QString("S:AH52\t\tS:VT9\t\tS:B876\t\tS:43\t\t"));
        QCOMPARE(regels[12], QString("2"));
        QVERIFY(frmVeldom17().cmdStart.Enabled());
        // After the copy, the window's column kind is 1 and its tab string is two tabs.
        QCOMPARE(frmVeldom17().KolomSoort, qint16(1));
        QCOMPARE(frmVeldom17().TabReeks, QString("\t\t"));

        // Unticking the letters moves each holding onto its letter's place.
        frmVeldom17().chkKleurAfdrukken.userToggled();
        QVERIFY(!frmVeldom17().lblKleur[5].Visible());
        QCOMPARE(frmVeldom17().lblHand[5].Left(), frmVeldom17().lblKleur[5].Left());
        // Choosing the layout again ticks both boxes again.
        frmVeldom17().optHoe[1].userSelected();
        frmVeldom17().optHoe[0].userSelected();
        QCOMPARE(frmVeldom17().chkKleurAfdrukken.Value(), int(vbChecked));
        QCOMPARE(frmVeldom17().chkMeeAfdrukken.Value(), int(vbChecked));
        // With the letters on again, each holding starts 15 units before the right edge of its
        // letter.
        QCOMPARE(frmVeldom17().lblHand[5].Left(),
                 frmVeldom17().lblKleur[5].Left() + frmVeldom17().lblKleur[5].Width() - 15);
        prompts.answer(vbOK);
        frmVeldom17().cmdStart.Click();
        regels = Klembord().split("\r\n");
        // With the points back on, "Noord(17)" is followed by one tab and the other names by two.
        QCOMPARE(regels[4], QString("Noord(17)\tOost(16)\t\tZuid(5)\t\tWest(2)\t\t"));
    }

    void emptySetCopiesNothingAndSaysSo() {
        VulSet(0);
        // A single empty record means the list is not empty, yet it holds no deal.
        frmVeldom01().lstSpellenSet1.AddItem("");
        frmVeldom17().Show();
        for (int k = 0; k < 4; ++k) {
            frmVeldom17().optHoe[k].userSelected();
            testsupport::PromptScript prompts;
            prompts.answer(vbOK);
            // Layouts 0 and 1 share cmdStart; layout 2 uses cmdStart2 and layout 3 uses cmdStart3.
            CommandButton& start = k < 2 ? frmVeldom17().cmdStart : k == 2 ? frmVeldom17().cmdStart2
                                                                             : frmVeldom17().cmdStart3;
            start.Click();
            QCOMPARE(prompts.count(), 1);
            QCOMPARE(prompts.last().text, TaalTekst(214));
            QVERIFY(prompts.last().text.contains("geen spellen"));
            // The clipboard still holds the seeded "vorige", so nothing was copied.
            QCOMPARE(Klembord(), QString("vorige"));
        }
    }

    void spinnerAndLayoutThree() {
        VulSet(5);
        frmVeldom17().Show();
        frmVeldom17Form& f = frmVeldom17();
        f.optHoe[3].userSelected();
        QVERIFY(f.vscrAantal.Enabled());
        QCOMPARE(f.lblAantal.Caption(), QString("4"));
        f.vscrAantal.SetValue(-1);  // up from "4" wraps to "1"
        QCOMPARE(f.lblAantal.Caption(), QString("1"));
        // In these steps the caption is 4 minus the value: 3 gives "1", 2 gives "2", 1 gives "3",
        // and 0 gives the starting "4".
        QCOMPARE(f.vscrAantal.Value(), 3);
        f.vscrAantal.SetValue(4);   // down from "1" wraps to "4"
        QCOMPARE(f.lblAantal.Caption(), QString("4"));
        f.vscrAantal.SetValue(2);
        QCOMPARE(f.lblAantal.Caption(), QString("2"));
        // With a count of 2, only the first two deal-number labels show, and the second already
        // reads "2".
        QVERIFY(f.lblSpelNummer3[1].Visible() && !f.lblSpelNummer3[2].Visible());
        QCOMPARE(f.lblSpelNummer3[1].Caption(), QString("2"));

        // Letters off stay off when the spinner moves.
        f.chkKleurAfdrukken3.userToggled();
        f.vscrAantal.SetValue(1);
        QCOMPARE(f.lblAantal.Caption(), QString("3"));
        QVERIFY(!f.lblKleur3[0].Visible());
        testsupport::PromptScript prompts;
        prompts.answer(vbOK);
        f.cmdStart3.Click();
        const QStringList regels = Klembord().split("\r\n");
        // Five records at three per row give two blocks of 22 lines; the split leaves an empty
        // piece after the last CRLF, hence the extra one.
        QCOMPARE(regels.size(), 2 * 22 + 1);
        // The first row holds deal numbers 1, 2 and 3, each followed by five tabs.
        QCOMPARE(regels[0], QString("1\t\t\t\t\t2\t\t\t\t\t3\t\t\t\t\t"));
        QCOMPARE(regels[5], QString("\tAH52\t\t\t\t\tAH52\t\t\t\t\tAH52"));
        // After the copy, the preview shows the last deals, 4 and 5.
        QCOMPARE(f.lblSpelNummer3[1].Caption(), QString("5"));
        QCOMPARE(f.lblSpelNummer3[0].Caption(), QString("4"));
        // Choosing layout 3 again brings the spinner back to "4".
        f.optHoe[2].userSelected();
        f.optHoe[3].userSelected();
        QCOMPARE(f.lblAantal.Caption(), QString("4"));
        QVERIFY(f.lblSpelNummer3[3].Visible());
    }

    // A layout chosen by a key leaves the focus on the layout options, where
    // the user sees it and the next arrow goes on to the next layout, not on
    // the focus button out of sight.
    void choosingALayoutByKeysKeepsTheFocusOnTheLayouts() {
        VulSet(5);
        frmVeldom17Form& f = frmVeldom17();
        f.Show();
        // The window must be active before keys are sent, or the key presses may not reach the
        // focused option.
        QVERIFY(QTest::qWaitForWindowActive(f.widget()));
        f.optHoe[0].SetFocus();
        // A layout counts as chosen only if its option is on, the global matches, and both the
        // application and the control report the focus on it.
        const auto gekozen = [&](int k) {
            return f.optHoe[k].Value() && PrintRichtingKlembord == k &&
                   QApplication::focusWidget() == f.optHoe[k].widget() && f.optHoe[k].hasFocus();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(gekozen(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(gekozen(2));
        // The access key of layout 3 ("Noor&d") from a box of the panel.
        f.chkMeeAfdrukken2.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        // QTRY_VERIFY polls, giving the event loop time to deliver the Alt shortcut.
        QTRY_VERIFY(gekozen(3));
        QVERIFY(f.vscrAantal.Enabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(gekozen(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(gekozen(1));
        // Space on the chosen layout chooses it again, and the focus stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(gekozen(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(gekozen(0));
    }

    void backAndCloseEnableMainWindowAndStartAfresh() {
        // The main window's clipboard button disables it and opens the window.
        frmVeldom01().Show();
        VulSet(4);
        // The button is enabled first, so the click goes through.
        frmVeldom01().cmdKlembord.SetEnabled(true);
        frmVeldom01().cmdKlembord.Click();
        QVERIFY(!frmVeldom01().Enabled());
        QVERIFY(frmVeldom17_IsLoaded() && frmVeldom17().Visible());
        // Opened from the main window's button, the window sets AanroepScherm to 0.
        QCOMPARE(AanroepScherm, 0);
        frmVeldom17().vscrAantal.SetValue(2);
        frmVeldom17().cmdTerug.Click();
        DoEvents();
        QVERIFY(frmVeldom01().Enabled());
        QVERIFY(!frmVeldom17_IsLoaded());

        // Opening it again gives a fresh window: the list runs from 4 to 1 and the caption is back
        // at "4", although it was set to 2 before the window was closed.
        frmVeldom01().ShowOwned(frmVeldom17);
        QVERIFY(!frmVeldom01().Enabled());
        QCOMPARE(frmVeldom17().lstAantal.Items(), (QStringList{"4", "3", "2", "1"}));
        QCOMPARE(frmVeldom17().lblAantal.Caption(), QString("4"));
        // Closing through the widget itself also enables the main window and unloads the form,
        // just as cmdTerug does.
        frmVeldom17().widget()->close();
        DoEvents();
        QVERIFY(frmVeldom01().Enabled());
        QVERIFY(!frmVeldom17_IsLoaded());
    }

    void opensWithTheLastLayoutCentred() {
        // Layout 1 is stored and read in before the window is created; language 11 gives the
        // English captions checked below.
        SchrijfIni("Printer", "Print Richting Klembord", "1", IniBestand);
        LeesInstellingen();
        TaalNummer = 11;
        frmVeldom17Form& f = frmVeldom17();
        QVERIFY(f.optHoe[1].Value());
        QVERIFY(f.picAchtergrond[0].Visible() && !f.picAchtergrond[1].Visible());
        // The background picture starts right at the frame's right edge.
        QCOMPARE(f.picAchtergrond[0].Left(), f.fraKLembord.Left() + f.fraKLembord.Width());
        // The window is centred across the screen's width.
        QCOMPARE(f.Left(), (Screen().Width() - f.Width()) / 2);
        QCOMPARE(f.ScaleWidth(), 19620);
        QCOMPARE(f.Caption(), QString("Print to the clipboard"));
        QCOMPARE(f.lblKleur3[6].Caption(), QString("D:"));
        QCOMPARE(f.chkKleurAfdrukken2.Caption(), QString("Print S&HDC"));
        QCOMPARE(f.optHoe[0].Caption(), QString("&Noord, Oost, Zuid, West"));
        // The focus button is placed 100 units beyond the screen's width, out of sight.
        QCOMPARE(f.cmdFocus.Left(), Screen().Width() + 100);
    }

    void f7WithoutAnEditorSaysSoAndStaysOpen() {
        QTemporaryDir leeg;
        // PATH and VISUAL are saved, PATH is pointed at an empty folder and VISUAL is removed, so
        // no editor can be found.
        const QByteArray pad = qgetenv("PATH"), visual = qgetenv("VISUAL");
        qputenv("PATH", leeg.path().toLocal8Bit());
        qunsetenv("VISUAL");
        frmVeldom17().Show();
        testsupport::PromptScript prompts;
        prompts.answer(vbOK);
        frmVeldom17().chkMeeAfdrukken2.SetFocus();
        QTest::keyClick(frmVeldom17().chkMeeAfdrukken2.widget(), Qt::Key_F7, Qt::ShiftModifier);
        // The environment is restored before the checks, so a failing QCOMPARE cannot leave it
        // changed for later tests.
        qputenv("PATH", pad);
        qputenv("VISUAL", visual);
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.last().text, TaalTekst(213).replace('|', '\n'));
        QVERIFY(prompts.last().text.contains("VISUAL"));
        // The "no editor" prompt comes with the exclamation icon, and the window stays loaded.
        QCOMPARE(prompts.last().icon(), int(vbExclamation));
        QVERIFY(frmVeldom17_IsLoaded());
        // Esc does not close the window either.
        QTest::keyClick(frmVeldom17().cmdStart2.widget(), Qt::Key_Escape);
        DoEvents();
        QVERIFY(frmVeldom17_IsLoaded());
    }
};

QTEST_MAIN(TestKlembordVenster)
#include "test_klembord_venster.moc"
