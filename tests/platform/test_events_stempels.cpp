// When a box interrupts typing, with stamped key times: which boxes hold
// the keys of a typing run for the text box they were typed into, and what
// becomes of held keys whose text box can no longer take them.
//
// - A box the program raises on its own (from a timer, not from a key)
//   holds the run when it comes within the reaction interval of the last
//   key typed into a text box; after a longer pause its keys answer it.
// - An Alt chord is a command, not typing: a box raised right after one
//   takes the next key at once.
// - A mouse click ends a typing run: a box raised after it, however soon
//   after the last key, takes the next key at once. The click goes through
//   the window system's queue, behind the keys, as a real one does.
// - Keys held for a text box that is disabled by the time the box closes
//   are dropped with one bell; they reach no other control, not even the
//   text box that has the focus by then.
//
// Keys are queued as the window system queues them. Their stamps, not the
// moment the test queues them, say when they were typed: the keys typed on
// at a box are stamped from the moment it was seen.
#include <QApplication>
#include <QWindow>
#include <QtTest>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/Prompt.h"
#include "platform/prompts/PromptKeys.h"
#include "support/SysteemToetsen.h"
#include "support/Waakhond.h"

using namespace platform;

namespace {

// The latest stamp queued so far: the next row starts a reaction interval
// after it, so that no key of it looks like part of an earlier row's run.
ulong g_laatsteStempel = 0;

// A letter key pressed at `tijd` on the input clock and released 30 ms
// later.
void Stempel(QWindow* venster, ulong tijd, QChar c, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    testsupport::WachtrijLetter(venster, c, mods, tijd, 30);
    g_laatsteStempel = std::max(g_laatsteStempel, tijd + 30);
}

class StempelForm : public Form {
public:
    StempelForm() : Form("frmStempels") {
        Move(0, 0, 4000, 2000);
        SetKeyPreview(true);
        txtA.Move(120, 120, 1500, 315);
        txtB.Move(120, 600, 1500, 315);
        txtA.OnKeyPress([this](int& k) {
            log << QStringLiteral("A %1").arg(QChar(k));
            if (k == 'q') {
                // Asks, and takes the box out of use before the handler
                // returns: the keys typed ahead of the question find it
                // disabled, and the focus in the other box.
                Vraag();
                txtA.SetEnabled(false);
                txtB.SetFocus();
            }
        });
        txtB.OnKeyPress([this](int& k) { log << QStringLiteral("B %1").arg(QChar(k)); });
        timVraag.SetInterval(1);
        timVraag.SetEnabled(false);
        timVraag.OnTimer([this] {
            if (InputClockNow() < vraagOm) return;
            timVraag.SetEnabled(false);
            gevraagdOm = InputClockNow();
            Vraag();
        });
    }

    // The window's own Alt keys: Alt+V asks, as the main window's shows
    // the version.
    void Form_KeyDown(int& k, int shift) override {
        if (!(shift & vbAltMask)) return;
        log << QStringLiteral("Alt+%1").arg(QChar(k));
        if (k == 'V') Vraag();
    }

    void Vraag() { log << QStringLiteral("asked: %1").arg(MsgBox("Sure?", vbYesNo | vbQuestion) == vbYes ? "yes" : "no"); }

    // The program asks on its own, from its timer, once the input clock
    // has reached `om`.
    void VraagOm(ulong om) {
        vraagOm = om;
        timVraag.SetEnabled(true);
    }

    QWindow* venster() { return widget()->windowHandle(); }

    TextBox txtA{this, "txtA"};
    TextBox txtB{this, "txtB"};
    Timer timVraag{this, "timVraag"};
    QStringList log;
    ulong vraagOm = 0;
    ulong gevraagdOm = 0;
};

// The user at the box. Once it is seen he types on `doorgetypt`, from
// 100 ms after it was seen and 100 ms apart: before he could have read it.
// A box that takes those keys is answered by them ("j" is Yes). A box that
// holds them for the text box is still open once `vastgehouden` keys are
// held; he then answers it with "n" (No), more than the reaction interval
// after he saw it and after the last key typed.
class Lezer {
public:
    Lezer(QString doorgetypt, int vastgehouden) : doorgetypt_(std::move(doorgetypt)), vastgehouden_(vastgehouden) {
        klok_.setInterval(5);
        QObject::connect(&klok_, &QTimer::timeout, [this] { kijk(); });
        klok_.start();
    }

private:
    void kijk() {
        QWidget* doos = QApplication::activeModalWidget();
        if (!doos || !PromptSeen()) return;
        const ulong gezien = PromptSeenAt();
        if (stap_ == 0) {
            stap_ = 1;
            for (int i = 0; i < doorgetypt_.size(); ++i)
                Stempel(doos->windowHandle(), gezien + 100 * ulong(i + 1), doorgetypt_.at(i));
        } else if (stap_ == 1 && HeldKeyCount() >= vastgehouden_) {
            stap_ = 2;
            Stempel(doos->windowHandle(), std::max(gezien, g_laatsteStempel) + ReactionInterval + 100, 'n');
        }
    }

    QString doorgetypt_;
    int vastgehouden_;
    int stap_ = 0;
    QTimer klok_;
};

}  // namespace

class TestEventsStempels : public QObject {
    Q_OBJECT
    testsupport::Waakhond waakhond;

    // The form with the focus in its first text box, on a clock past every
    // key stamped so far.
    static void Open(StempelForm& f) {
        f.Show();
        f.txtA.SetFocus();
        DoEvents();
        const ulong schoon = g_laatsteStempel + ReactionInterval + 50;
        QTRY_VERIFY_WITH_TIMEOUT(InputClockNow() > schoon, 5000);
    }

    static void Sluit(StempelForm& f) {
        Unload(f);
        DoEvents();
    }

    // Types `c` into the first text box now, stamped `getypt`, and waits
    // until it is handled.
    static void TypNu(StempelForm& f, QChar c, ulong& getypt) {
        getypt = InputClockNow();
        Stempel(f.venster(), getypt, c);
        const qsizetype voor = f.log.size();
        QTRY_VERIFY(f.log.size() > voor);
    }

    // The row is about a box raised within the reaction interval of the
    // key stamped `sinds`: a machine too slow to raise it in time is told
    // as such, not as a fault of the rule.
    static void BinnenInterval(const StempelForm& f, ulong sinds) {
        QVERIFY2(f.gevraagdOm - sinds < ReactionInterval,
                 qPrintable(QStringLiteral("the program asked only %1 ms after the key").arg(f.gevraagdOm - sinds)));
    }

    // Until the box has been answered and the keys held for a text box
    // have gone where they go.
    static void TotBeantwoord(StempelForm& f) {
        QTRY_VERIFY_WITH_TIMEOUT(!f.log.filter("asked: ").isEmpty(), 10000);
        QTRY_COMPARE(HeldKeyCount(), 0);
        DoEvents();
    }

private slots:
    void initTestCase() { SetupApplication(*qApp); }

    // A box the program raises from its timer, 50 ms after the last key
    // typed into a text box, interrupts that typing: the "j" typed on goes
    // back to the box, and only the reader's later "n" answers. Raised
    // after a pause longer than the reaction interval, it is the reader's
    // at once: "j" answers it.
    void aBoxTheProgramRaisesHoldsTheRunOnlyWithinTheInterval_data() {
        QTest::addColumn<ulong>("pauze");  // from the last key to the box
        QTest::addColumn<bool>("houdt");
        QTest::newRow("50 ms after the last key") << 50ul << true;
        QTest::newRow("a pause longer than the interval") << ReactionInterval + 200 << false;
    }
    void aBoxTheProgramRaisesHoldsTheRunOnlyWithinTheInterval() {
        QFETCH(ulong, pauze);
        QFETCH(bool, houdt);
        StempelForm f;
        Open(f);
        Lezer lezer("j", 2);
        ulong getypt = 0;
        TypNu(f, 'a', getypt);
        f.VraagOm(getypt + pauze);
        TotBeantwoord(f);
        if (houdt) {
            BinnenInterval(f, getypt);
            QCOMPARE(f.log.join(" | "), QStringLiteral("A a | asked: no | A j"));
            QCOMPARE(f.txtA.Text(), QStringLiteral("aj"));
        } else {
            QCOMPARE(f.log.join(" | "), QStringLiteral("A a | asked: yes"));
            QCOMPARE(f.txtA.Text(), QStringLiteral("a"));
        }
        Sluit(f);
    }

    // An Alt chord in a text box is a command, not typing: a box it opens
    // through the window's own Alt key, or one the program raises right
    // after it, takes the next key at once. Nothing is typed.
    void anAltChordDoesNotCountAsTyping_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("doorTimer");  // the program raises the box
        QTest::newRow("box of the window's own Alt key") << QChar('v') << false;
        QTest::newRow("box the program raises just after") << QChar('k') << true;
    }
    void anAltChordDoesNotCountAsTyping() {
        QFETCH(QChar, letter);
        QFETCH(bool, doorTimer);
        StempelForm f;
        Open(f);
        Lezer lezer("j", 2);
        const ulong akkoord = InputClockNow();
        Stempel(f.venster(), akkoord, letter, Qt::AltModifier);
        if (doorTimer) {
            QTRY_COMPARE(f.log.size(), 1);
            f.VraagOm(akkoord + 50);
        }
        TotBeantwoord(f);
        if (doorTimer) BinnenInterval(f, akkoord);
        QCOMPARE(f.log.join(" | "), QStringLiteral("Alt+%1 | asked: yes").arg(letter.toUpper()));
        QCOMPARE(f.txtA.Text(), QString());
        Sluit(f);
    }

    // After a key typed into a text box, a click (on an empty spot of the
    // window, or in the same box) ends the typing run: a box the program
    // raises 50 ms after that key takes the next key at once.
    void aClickEndsTheTypingRun_data() {
        QTest::addColumn<bool>("inHetVak");
        QTest::newRow("click on an empty spot") << false;
        QTest::newRow("click in the text box") << true;
    }
    void aClickEndsTheTypingRun() {
        QFETCH(bool, inHetVak);
        StempelForm f;
        Open(f);
        Lezer lezer("j", 2);
        QWidget* w = f.widget();
        const QPoint plek = inHetVak ? f.txtA.widget()->mapTo(w, f.txtA.widget()->rect().center())
                                     : QPoint(w->width() - 5, w->height() - 5);
        ulong getypt = 0;
        TypNu(f, 'a', getypt);
        testsupport::WachtrijKlik(f.venster(), plek, getypt + 20);
        f.VraagOm(getypt + 50);
        TotBeantwoord(f);
        BinnenInterval(f, getypt);
        QCOMPARE(f.log.join(" | "), QStringLiteral("A a | asked: yes"));
        QCOMPARE(f.txtA.Text(), QStringLiteral("a"));
        Sluit(f);
    }

    // "j" and "y" typed right after the "q" that asks are held for the
    // first text box; the handler disables it and puts the focus in the
    // second before the held keys come back. They are dropped with one
    // bell for both, and the second box gets nothing.
    void keysForATextBoxDisabledMeanwhileAreDroppedWithOneBell() {
        StempelForm f;
        Open(f);
        Lezer lezer(QString(), 5);  // the release of "q", and "j" and "y" pressed and released
        const int bellen = BellCount();
        const ulong t = InputClockNow();
        Stempel(f.venster(), t, 'q');
        Stempel(f.venster(), t + 60, 'j');
        Stempel(f.venster(), t + 120, 'y');
        TotBeantwoord(f);
        QCOMPARE(f.log.join(" | "), QStringLiteral("A q | asked: no"));
        QCOMPARE(f.txtB.Text(), QString());
        QCOMPARE(BellCount(), bellen + 1);
        QCOMPARE(f.widget()->focusWidget(), f.txtB.widget());
        Sluit(f);
    }
};

QTEST_MAIN(TestEventsStempels)
#include "test_events_stempels.moc"
