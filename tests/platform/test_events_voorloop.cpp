// Keys typed ahead of a handler that lets pending events run: they wait
// until the handler is done and then come in the order typed, to the
// control that has the focus by then; timers and repaints still run inside
// the handler. Keys typed ahead of a question go back to the box they were
// typed into; a question the user has, or asked for, gets its keys at once.
// Keys are queued the way the windowing system queues them.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

class VoorloopForm : public Form {
public:
    VoorloopForm() : Form("frmVoorloop") {
        Move(0, 0, 4000, 2000);
        txtA.Move(120, 120, 1500, 315);
        txtB.Move(120, 600, 1500, 315);
        txtA.OnKeyPress([this](int& k) {
            log << QStringLiteral("A %1").arg(QChar(k));
            if (k == 'x') {
                // A handler that takes its time and lets events run, and
                // moves the focus on while doing so.
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < 5) {}
                ZetFocus(txtB);
                DoEvents();
                log << QStringLiteral("handled x, %1 ticks").arg(ticks);
            }
            if (k == 'q') {
                // A handler that asks a question and then moves the focus on.
                log << QStringLiteral("asked: %1").arg(MsgBox("Sure?", vbYesNo | vbQuestion) == vbYes ? "yes" : "no");
                if (verbergNaVraag) txtA.SetVisible(false);
                ZetFocus(txtB);
            }
        });
        txtB.OnKeyPress([this](int& k) { log << QStringLiteral("B %1").arg(QChar(k)); });
        cmdVraag.Move(2000, 120, 1200, 375);
        cmdVraag.SetCaption("&Vraag");
        cmdVraag.OnClick([this] {
            log << QStringLiteral("button asked: %1")
                       .arg(MsgBox("Sure?", vbYesNo | vbQuestion) == vbYes ? "yes" : "no");
        });
        timTik.SetInterval(1);
        timTik.OnTimer([this] { ++ticks; });
    }
    void ZetFocus(TextBox& t) {
        t.widget()->setFocus();
    }

    TextBox txtA{this, "txtA"};
    TextBox txtB{this, "txtB"};
    CommandButton cmdVraag{this, "cmdVraag"};
    bool verbergNaVraag = false;
    Timer timTik{this, "timTik"};
    QStringList log;
    int ticks = 0;
};

void Wachtrij(QWindow* venster, QChar c) {
    const int toets = Qt::Key_A + (c.unicode() - 'a');
    testsupport::WachtrijToets(venster, QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
    testsupport::WachtrijToets(venster, QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
}
void Wachtrij(QWidget* w, QChar c) { Wachtrij(w->window()->windowHandle(), c); }

// A key pressed and released at a given time of the window system's clock.
void Gestempeld(QWindow* venster, ulong tijd, QChar c) {
    testsupport::WachtrijDrukLos(venster, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c), tijd, 30);
}

// How long a reader looks at a question before answering it (ms).
constexpr qint64 LeesTijd = ReactionInterval + 300;

}  // namespace

class TestEventsVoorloop : public QObject {
    Q_OBJECT
    testsupport::Waakhond waakhond;  // a box left open fails the test within seconds, by name
private slots:
    void initTestCase() { SetupApplication(*qApp); }

    void keysTypedAheadWaitForTheHandler() {
        VoorloopForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        f.timTik.SetEnabled(false);
        f.ticks = 0;
        f.timTik.SetEnabled(true);
        // Three keys in the queue before the window handles the first.
        Wachtrij(f.txtA.widget(), 'x');
        Wachtrij(f.txtA.widget(), 'y');
        Wachtrij(f.txtA.widget(), 'z');
        QTRY_COMPARE(f.log.size(), 4);
        QCOMPARE(f.log.at(0), QStringLiteral("A x"));
        QVERIFY2(f.log.at(1).startsWith("handled x"), qPrintable(f.log.join(" | ")));
        QVERIFY2(!f.log.at(1).endsWith(" 0 ticks"), qPrintable(f.log.at(1)));
        QCOMPARE(f.log.mid(2), QStringList({"B y", "B z"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("x"));
        QCOMPARE(f.txtB.Text(), QStringLiteral("yz"));
        f.timTik.SetEnabled(false);
        Unload(f);
        DoEvents();
    }

    // A question opened by a key typed into a text box takes only the keys
    // pressed after the reader could have seen it. The keys typed before
    // wait, in order, for the box they were typed into, also when they are
    // the letters of the question's buttons and the handler has moved the
    // focus on.
    void aQuestionAnswersOnlyToKeysPressedAfterItAppeared() {
        VoorloopForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        QStringList gezien;  // what each question was answered with, and when
        QTimer antwoord;
        antwoord.setInterval(20);
        QElapsedTimer leest;  // the reader answers after reading the question
        QObject::connect(&antwoord, &QTimer::timeout, [&] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (!vraag || gezien.size() >= 1 || !PromptSeen()) return;
            if (!leest.isValid()) leest.start();
            if (leest.elapsed() < LeesTijd) return;
            gezien << (HeldKeyCount() >= 3 && PromptInterruptsTyping() ? "typed ahead held" : "nothing held");
            Wachtrij(vraag->windowHandle(), 'n');
        });
        antwoord.start();
        for (QChar c : QStringLiteral("qjyn")) Wachtrij(f.txtA.widget(), c);
        QTRY_COMPARE(f.log.size(), 5);
        antwoord.stop();
        QCOMPARE(gezien, QStringList({"typed ahead held"}));
        QCOMPARE(f.log, QStringList({"A q", "asked: no", "A j", "A y", "A n"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("qjyn"));
        QCOMPARE(f.txtB.Text(), QString());
        QCOMPARE(HeldKeyCount(), 0);
        Unload(f);
        DoEvents();
    }

    // Once the reader has the question every key is its own at once: a
    // letter it has no use for does nothing, a key the window system still
    // aims at the window behind goes to it, and a button's letter right
    // after them answers. Nothing of it reaches a window later.
    void onceTheReaderHasTheQuestionEveryKeyIsItsOwn() {
        VoorloopForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        QWindow* hoofd = f.widget()->windowHandle();
        bool getypt = false;
        QTimer antwoord;
        antwoord.setInterval(20);
        QElapsedTimer leest;
        QObject::connect(&antwoord, &QTimer::timeout, [&] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (!vraag || !PromptSeen() || getypt) return;
            if (!leest.isValid()) leest.start();
            if (leest.elapsed() < LeesTijd) return;
            getypt = true;
            Wachtrij(vraag->windowHandle(), 'x');
            Wachtrij(hoofd, 'y');
            Wachtrij(vraag->windowHandle(), 'j');
        });
        antwoord.start();
        Wachtrij(f.txtA.widget(), 'q');
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 2, 10000);
        antwoord.stop();
        QTest::qWait(100);
        DoEvents();
        QCOMPARE(f.log, QStringList({"A q", "asked: yes"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("q"));
        QCOMPARE(f.txtB.Text(), QString());
        QCOMPARE(HeldKeyCount(), 0);
        Unload(f);
        DoEvents();
    }

    // The reaction interval at both of its edges, with stamped key times:
    // a key pressed 399 ms after the question was seen was typed ahead, one
    // at 401 ms is the reader's; and a key 399 ms after the key before it
    // goes on the typing run, one 401 ms after it starts the reader's own.
    void theReactionIntervalHoldsToTheMillisecond_data() {
        QTest::addColumn<ulong>("eerste");   // a key typed ahead, after the question was seen; 0: none
        QTest::addColumn<ulong>("tweede");   // "n", after the question was seen
        QTest::addColumn<bool>("beantwoord");
        QTest::newRow("399 ms after it was seen") << 0ul << 399ul << false;
        QTest::newRow("401 ms after it was seen") << 0ul << 401ul << true;
        QTest::newRow("399 ms after the key before") << 100ul << 499ul << false;
        QTest::newRow("401 ms after the key before") << 100ul << 501ul << true;
    }
    void theReactionIntervalHoldsToTheMillisecond() {
        QFETCH(ulong, eerste);
        QFETCH(ulong, tweede);
        QFETCH(bool, beantwoord);
        VoorloopForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        // Keys stamped in the future of earlier rows must not make this
        // row's keys look like the same typing run.
        QTest::qWait(int(ReactionInterval) + 1100);
        QTimer lezer;
        lezer.setInterval(5);
        int stap = 0;
        QObject::connect(&lezer, &QTimer::timeout, [&] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (!vraag || !PromptSeen()) return;
            const ulong gezien = PromptSeenAt();
            QWindow* w = vraag->windowHandle();
            if (stap == 0) {
                stap = 1;
                if (eerste) Gestempeld(w, gezien + eerste, 'k');
                Gestempeld(w, gezien + tweede, 'n');
            } else if (stap == 1 && HeldKeyCount() >= (eerste ? 5 : 3)) {
                stap = 2;
                // Still open with the release of "q" and the keys held for
                // the text box: the reader answers Yes well after them.
                Gestempeld(w, gezien + 1000, 'j');
            }
        });
        lezer.start();
        Wachtrij(f.txtA.widget(), 'q');
        QTRY_VERIFY_WITH_TIMEOUT(f.log.size() >= 2, 5000);
        lezer.stop();
        QTRY_COMPARE(HeldKeyCount(), 0);
        DoEvents();
        if (beantwoord) {
            // What was typed ahead still goes back to the box.
            QCOMPARE(f.log, eerste ? QStringList({"A q", "asked: no", "A k"}) : QStringList({"A q", "asked: no"}));
        } else {
            QStringList verwacht{"A q", "asked: yes"};
            if (eerste) verwacht << "A k";
            verwacht << "A n";
            QCOMPARE(f.log, verwacht);
        }
        Unload(f);
        DoEvents();
    }

    // A question the user asked for (Enter on the default button, even
    // right after typing) takes the keys typed after the command at once,
    // also those the window system still aims at the window behind it.
    void aQuestionAskedForTakesTheKeysTypedAfterTheCommand() {
        VoorloopForm f;
        f.cmdVraag.SetDefault(true);
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        QWindow* hoofd = f.widget()->windowHandle();
        Wachtrij(hoofd, 'a');
        testsupport::WachtrijToets(hoofd, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        testsupport::WachtrijToets(hoofd, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        Wachtrij(hoofd, 'n');
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 2, 5000);
        QCOMPARE(f.log, QStringList({"A a", "button asked: no"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("a"));
        QCOMPARE(HeldKeyCount(), 0);
        Unload(f);
        DoEvents();
    }

    // The box the keys were typed into has gone by the time the question
    // closes: they are dropped with a bell, never given to another control.
    void keysForABoxThatHasGoneAreDropped() {
        VoorloopForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        f.verbergNaVraag = true;
        bool gevraagd = false;
        QTimer antwoord;
        antwoord.setInterval(20);
        QElapsedTimer leest;
        QObject::connect(&antwoord, &QTimer::timeout, [&] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (!vraag || !PromptSeen() || gevraagd) return;
            if (!leest.isValid()) leest.start();
            if (leest.elapsed() < LeesTijd) return;
            gevraagd = true;
            Wachtrij(vraag->windowHandle(), 'n');
        });
        antwoord.start();
        const int bellen = BellCount();
        for (QChar c : QStringLiteral("qjy")) Wachtrij(f.txtA.widget(), c);
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 2, 5000);
        antwoord.stop();
        QTRY_COMPARE(HeldKeyCount(), 0);
        DoEvents();
        QCOMPARE(f.log, QStringList({"A q", "asked: no"}));
        QCOMPARE(f.txtB.Text(), QString());
        QCOMPARE(BellCount(), bellen + 1);
        Unload(f);
        DoEvents();
    }

    void outsideAHandlerEverythingRuns() {
        VoorloopForm f;
        f.Show();
        f.txtB.widget()->setFocus();
        DoEvents();
        Wachtrij(f.txtB.widget(), 'y');
        DoEvents();
        QCOMPARE(f.log, QStringList({"B y"}));
        Unload(f);
        DoEvents();
    }
};

QTEST_MAIN(TestEventsVoorloop)
#include "test_events_voorloop.moc"
