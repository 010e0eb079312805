// A command given by a key acts at that key, and the keys typed after it
// go where it leads: an access key clicks before the next key is handled,
// a question's letter answers at once and the keys after it go on into the
// text box the typing resumes in, keys held through a question come back
// as typed (a Tab moves the focus, a dead key composes), a key's repeats
// never act in the window behind the box it closed, and no key types into
// a window the user cannot see. Keys are queued as the window system
// queues them, with time stamps where they matter.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/Prompt.h"
#include "platform/prompts/PromptKeys.h"
#include "support/ChildMain.h"
#include "support/EchteX.h"
#include "support/SysteemToetsen.h"
#include "support/Waakhond.h"

using namespace platform;
using testsupport::WachtrijDrukLos;
using testsupport::WachtrijToets;

namespace {

class OpdrachtForm : public Form {
public:
    OpdrachtForm() : Form("frmOpdracht") {
        Move(0, 0, 4000, 2600);
        txtA.Move(120, 120, 1500, 315);
        txtB.Move(120, 600, 1500, 315);
        cmdVraag.Move(120, 1100, 1200, 375);
        cmdVraag.SetCaption("&Vraag");
        cmdEinde.Move(1500, 1100, 1200, 375);
        cmdEinde.SetCaption("Einde");
        cmdEinde.SetCancel(true);
        txtA.OnKeyPress([this](int& k) {
            log << QStringLiteral("A %1").arg(QChar(k));
            if (k == 'q') {
                // Typing asks a question, and the typing resumes in txtB.
                log << QStringLiteral("asked: %1").arg(MsgBox("Sure?", vbYesNo | vbQuestion) == vbYes ? "yes" : "no");
                txtB.widget()->setFocus();
            }
        });
        txtB.OnKeyPress([this](int& k) { log << QStringLiteral("B %1").arg(QChar(k)); });
        cmdVraag.OnClick([this] {
            if (sluitVoorZichtbaar)
                QTimer::singleShot(0, [] {
                    if (QWidget* box = QApplication::activeModalWidget()) box->close();
                });
            log << QStringLiteral("button asked: %1").arg(MsgBox("Sure?", vbYesNo | vbQuestion) == vbYes ? "yes" : "no");
        });
        cmdEinde.OnClick([this] { log << QStringLiteral("cancel"); });
    }

    TextBox txtA{this, "txtA"};
    TextBox txtB{this, "txtB"};
    CommandButton cmdVraag{this, "cmdVraag"};
    CommandButton cmdEinde{this, "cmdEinde"};
    bool sluitVoorZichtbaar = false;
    QStringList log;
};

class KindForm : public Form {
public:
    KindForm() : Form("frmKind") {
        Move(600, 600, 3000, 1500);
        txtNaam.Move(120, 120, 2000, 315);
    }
    TextBox txtNaam{this, "txtNaam"};
};
DECLARE_FORM(frmKind, KindForm)
DEFINE_FORM(frmKind, KindForm)

QWindow* VensterVan(Form& f) { return f.widget()->windowHandle(); }

// A letter key, pressed and released at once.
void Letter(QWindow* w, QChar c, Qt::KeyboardModifiers mods = Qt::NoModifier, ulong tijd = 0) {
    WachtrijDrukLos(w, Qt::Key_A + (c.toLower().unicode() - 'a'), mods, QString(c), tijd, tijd ? 20 : 0);
}
void Letters(QWindow* w, const QString& s) {
    for (QChar c : s) Letter(w, c);
}

// The reader answers a question once it has been on screen for a while,
// with keys given by `antwoord` (the question's window).
class Lezer {
public:
    explicit Lezer(std::function<void(QWindow*)> antwoord) : antwoord_(std::move(antwoord)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (!vraag || klaar_ || !PromptSeen()) return;
            if (!leest_.isValid()) leest_.start();
            if (leest_.elapsed() < qint64(ReactionInterval) + 300) return;
            klaar_ = true;
            antwoord_(vraag->windowHandle());
        });
        timer_.start();
    }

private:
    std::function<void(QWindow*)> antwoord_;
    QTimer timer_;
    QElapsedTimer leest_;
    bool klaar_ = false;
};

// Shows the window with the keyboard in txtA.
void Toon(OpdrachtForm& f) {
    f.Show();
    f.txtA.widget()->setFocus();
    DoEvents();
}

void Opruimen(Form& f) {
    Unload(f);
    DoEvents();
}

}  // namespace

class TestEventsOpdracht : public QObject {
    Q_OBJECT
    testsupport::Waakhond waakhond;  // a box left open fails the test within seconds, by name
private slots:
    void initTestCase() { SetupApplication(*qApp); }

    // Alt+V clicks "&Vraag" while its key is handled: the "n" queued right
    // behind it answers the question the click asked, and the "x" after
    // that goes to the text box once the question has gone. Clicked only
    // after a pressed look, "n" and "x" would type into the box.
    void anAccessKeyClicksBeforeTheNextKey() {
        OpdrachtForm f;
        Toon(f);
        QWindow* w = VensterVan(f);
        Letter(w, 'v', Qt::AltModifier);
        Letters(w, "nx");
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 2, 6000);
        QCOMPARE(f.log, QStringList({"button asked: no", "A x"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("x"));
        Opruimen(f);
    }

    // A question asked by typing is answered by its letter or its Alt
    // chord; the keys typed right behind the answer go on into the text
    // box the typing resumes in (the handler moved on to txtB), in order.
    void theKeysAfterAnAnswerGoOnWhereTheTypingResumes_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::newRow("letter") << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Alt chord") << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void theKeysAfterAnAnswerGoOnWhereTheTypingResumes() {
        QFETCH(Qt::KeyboardModifiers, mods);
        OpdrachtForm f;
        Toon(f);
        Lezer lezer([mods](QWindow* vraag) {
            Letter(vraag, 'n', mods);
            Letters(vraag, "kl");
        });
        Letter(VensterVan(f), 'q');
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 4, 6000);
        QCOMPARE(f.log, QStringList({"A q", "asked: no", "B k", "B l"}));
        QCOMPARE(f.txtB.Text(), QStringLiteral("kl"));
        Opruimen(f);
    }

    // Keys typed ahead of a question come back as typed: the first to the
    // box they were typed into, the ones after a Tab to the box the Tab
    // moved to, not each back to the first box.
    void heldKeysFollowAHeldTab() {
        OpdrachtForm f;
        Toon(f);
        Lezer lezer([](QWindow* vraag) { Letter(vraag, 'n'); });
        QWindow* w = VensterVan(f);
        Letters(w, "qab");
        WachtrijDrukLos(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        Letter(w, 'd');
        QTRY_COMPARE_WITH_TIMEOUT(HeldKeyCount(), 0, 6000);
        QTRY_COMPARE(f.txtB.Text(), QStringLiteral("d"));
        QCOMPARE(f.txtA.Text(), QStringLiteral("qab"));
        QCOMPARE(f.log.mid(0, 2), QStringList({"A q", "asked: no"}));
        QCOMPARE(QApplication::focusWidget(), f.txtB.widget());
        Opruimen(f);
    }

    // A held access key acts when it comes back, and the keys held after it
    // go where it leads: the question its button asks gets them.
    void heldKeysFollowAHeldAccessKey() {
        OpdrachtForm f;
        Toon(f);
        Lezer lezer([](QWindow* vraag) { Letter(vraag, 'n'); });
        QWindow* w = VensterVan(f);
        Letters(w, "qab");
        Letter(w, 'v', Qt::AltModifier);
        Letter(w, 'j');
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 5, 6000);
        QCOMPARE(f.log, QStringList({"A q", "asked: no", "A a", "A b", "button asked: yes"}));
        QCOMPARE(f.txtA.Text(), QStringLiteral("qab"));
        QCOMPARE(HeldKeyCount(), 0);
        Opruimen(f);
    }

    // A dead key held through a question composes its letter when it comes
    // back, through the input method of a real desktop (the child runs on
    // an X server of its own).
    void aHeldDeadKeyComposes() {
        const QStringList ontbreekt = testsupport::EchteX::OntbrekendeProgrammas();
        if (!ontbreekt.isEmpty()) QSKIP(qPrintable("missing: " + ontbreekt.join(", ")));
        testsupport::EchteX x;
        QString fout;
        QVERIFY2(x.Start(&fout), qPrintable(fout));
        QProcessEnvironment env = x.Omgeving();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANG", "en_US.UTF-8");
        const testsupport::ChildRun run = testsupport::RunChild("deadKeyComposes", env, 30000);
        QVERIFY2(run.finished && run.code == 0 && run.output.contains("Totals: 3 passed, 0 failed"),
                 run.output.constData());
    }

    // Keys typed after the command for a question that the program closed
    // before it came on screen are not lost: they go on to the focus.
    void keysForABoxClosedUnseenGoOn() {
        OpdrachtForm f;
        f.sluitVoorZichtbaar = true;
        f.Show();
        f.txtA.widget()->setFocus();
        DoEvents();
        QWindow* w = VensterVan(f);
        Letter(w, 'v', Qt::AltModifier);
        Letters(w, "kl");
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 3, 6000);
        QCOMPARE(f.log, QStringList({"button asked: no", "A k", "A l"}));
        Opruimen(f);
    }

    // Every box runs under the key rule once, through whichever door it
    // came: the prompt functions, or the dialogs' own handler called
    // directly.
    void everyBoxRunsUnderTheKeyRuleOnce() {
        QTimer sluit;
        sluit.setInterval(20);
        QObject::connect(&sluit, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget(); box && PromptSeen()) box->close();
        });
        sluit.start();
        int voor = PromptsOpened();
        MsgBox("Sure?", vbOKOnly);
        QCOMPARE(PromptsOpened(), voor + 1);
        voor = PromptsOpened();
        QtPromptHandler().MsgBox("Sure?", vbOKOnly, "Titel");
        QCOMPARE(PromptsOpened(), voor + 1);
    }

    // Esc closes the question it was pressed at. Its repeats, as the window
    // system flags them or as a release and a press at one time stamp (how
    // X hands repeats to a program that reads late), act nowhere: not as
    // the window's cancel key. Pressed again, Esc is the window's.
    void escRepeatsNeverReachTheWindowBehind_data() {
        QTest::addColumn<bool>("paren");
        QTest::newRow("flagged repeats") << false;
        QTest::newRow("release and press at one stamp") << true;
    }
    void escRepeatsNeverReachTheWindowBehind() {
        QFETCH(bool, paren);
        OpdrachtForm f;
        Toon(f);
        QWindow* w = VensterVan(f);
        ulong t = 0;
        QTimer esc;
        esc.setInterval(20);
        QObject::connect(&esc, &QTimer::timeout, [&] {
            QWidget* vraag = QApplication::activeModalWidget();
            if (t || !vraag || !PromptSeen()) return;
            t = PromptSeenAt() + 600;
            WachtrijToets(vraag->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", t);
        });
        esc.start();
        Letter(w, 'v', Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(f.log.size() == 1 && !QApplication::activeModalWidget(), 6000);
        QCOMPARE(f.log, QStringList({"button asked: no"}));  // Esc is No in a Yes/No question
        esc.stop();
        // The repeats come to the window the keyboard is at now.
        for (int i = 1; i <= 5; ++i) {
            const ulong at = t + 500 + ulong(i) * 33;
            if (paren) WachtrijToets(w, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b", at);
            WachtrijToets(w, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", at, !paren);
        }
        WachtrijToets(w, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b", t + 800);
        QTest::qWait(300);
        DoEvents();
        QCOMPARE(f.log, QStringList({"button asked: no"}));
        QVERIFY(f.IsLoaded());
        // A new press of Esc is the window's own.
        WachtrijDrukLos(w, Qt::Key_Escape, Qt::NoModifier, "\x1b", t + 2000, 40);
        QTRY_COMPARE(f.log.size(), 2);
        QCOMPARE(f.log.last(), QStringLiteral("cancel"));
        Opruimen(f);
    }

    // A key at the window behind a child the user cannot see (minimised,
    // or turned away from: the window system activated the window behind)
    // brings the child back and types nothing into it until the window
    // system has made it active again and the user has had a moment to see
    // it; then it types as usual.
    void noKeyTypesIntoAChildTheUserCannotSee_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised") << true;
        QTest::newRow("turned away") << false;
    }
    void noKeyTypesIntoAChildTheUserCannotSee() {
        QFETCH(bool, minimised);
        OpdrachtForm f;
        f.Show();
        DoEvents();
        KindForm& kind = static_cast<KindForm&>(f.ShowOwned(frmKind));
        kind.txtNaam.widget()->setFocus();
        QTRY_VERIFY(QGuiApplication::focusWindow() == VensterVan(kind));
        QWindow* achter = VensterVan(f);
        Letters(VensterVan(kind), "ab");
        QTRY_COMPARE(kind.txtNaam.Text(), QStringLiteral("ab"));
        const int bellen = BellCount();
        if (minimised) {
            kind.SetWindowState(vbMinimized);
            QTRY_VERIFY(kind.widget()->isMinimized());
        }
        // The window system hands the keyboard to the window behind.
        f.widget()->activateWindow();
        Letters(achter, "geheim");
        WachtrijDrukLos(achter, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QTRY_VERIFY(!kind.widget()->isMinimized());
        QTest::qWait(200);
        QCOMPARE(kind.txtNaam.Text(), QStringLiteral("ab"));
        QCOMPARE(BellCount(), bellen + 1);
        // Keys typed on at once, now aimed at the child, were still meant
        // for the window behind: nothing of them either.
        QTRY_VERIFY(QGuiApplication::focusWindow() == VensterVan(kind));
        Letters(VensterVan(kind), "x");
        QTest::qWait(100);
        QCOMPARE(kind.txtNaam.Text(), QStringLiteral("ab"));
        // Once the user has had it in sight for a moment, it takes the keys.
        QTest::qWait(int(ReactionInterval) + 100);
        Letters(VensterVan(kind), "c");
        QTRY_COMPARE(kind.txtNaam.Text(), QStringLiteral("abc"));
        Unload(kind);
        Opruimen(f);
    }
};

// Runs on the real X server the parent started.
class TestEventsOpdrachtKind : public QObject {
    Q_OBJECT
    testsupport::Waakhond waakhond;
private slots:
    void initTestCase() { SetupApplication(*qApp); }

    void deadKeyComposes() {
        OpdrachtForm f;
        f.Show();
        f.txtA.widget()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == VensterVan(f), 5000);
        Lezer lezer([](QWindow* vraag) { Letter(vraag, 'n'); });
        QWindow* w = VensterVan(f);
        Letters(w, "qca");
        // The input method reads the key symbols: dead_acute, then e.
        for (const auto& [toets, symbool, tekst] : {std::tuple{int(Qt::Key_Dead_Acute), 0xfe51u, QString()},
                                                    std::tuple{int(Qt::Key_E), 0x65u, QStringLiteral("e")}}) {
            platform::qtinternals::RawKey k;
            k.window = w;
            k.key = toets;
            k.nativeVirtualKey = symbool;
            k.text = tekst;
            platform::qtinternals::QueueKey(k);
            k.type = QEvent::KeyRelease;
            platform::qtinternals::QueueKey(k);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.log.size(), 2, 6000);
        QTRY_COMPARE_WITH_TIMEOUT(HeldKeyCount(), 0, 3000);
        QTRY_COMPARE(f.txtA.Text(), QString::fromUtf8("qcaé"));
        Opruimen(f);
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEventsOpdracht, TestEventsOpdrachtKind)
#include "test_events_opdracht.moc"
