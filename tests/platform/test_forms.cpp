// Windows: loading and unloading, the program's own activation order,
// sizes in twips, and the prompt script.
#include <QApplication>
#include <QtTest>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "support/PromptScript.h"

using namespace platform;

namespace {

// Shared by every form's handlers below so a test can check the order in which loads, activations
// and unloads ran; init empties it before each test, so counts are per test.
QStringList g_log;
// Declared ahead because the hub's button handler must show the dialog, whose form is defined only
// after the hub.
void ShowDialog();

class HubForm : public Form {
public:
    HubForm() : Form("frmHub") {
        // Hands the focus to cmdFocus, disables the hub and then shows the dialog. This is the
        // modal pattern the tests rely on: the hub stays visible but takes no input until the
        // dialog gives it back.
        cmdOpen.OnClick([this] {
            ZetFocusOnFocusButton();
            SetEnabled(false);
            ShowDialog();
        });
    }
    void ZetFocusOnFocusButton() { cmdFocus.SetFocus(); }
    void Form_Load() override { g_log << "hub load"; ++loads; }
    void Form_Activate() override { g_log << "hub activate"; }
    void Form_Resize() override { ++resizes; }
    CommandButton cmdOpen{this, "cmdOpen"};
    CommandButton cmdFocus{this, "cmdFocus"};
    TextBox txtWaarde{this, "txtWaarde"};
    int loads = 0, resizes = 0;
};
// From here on, frmHub() is how the tests reach the hub. The first call loads it and runs
// Form_Load, and frmHub_IsLoaded() reports whether an instance exists without creating one.
DECLARE_FORM(frmHub, HubForm)
DEFINE_FORM(frmHub, HubForm)

class DialogForm : public Form {
public:
    DialogForm() : Form("frmDialog") {
        cmdTerug.OnClick([this] { cmdTerug_Click(); });
    }
    // The two orders differ only in whether the hub is enabled before or after the dialog goes.
    // dialogUnloadActivatesCallerOnce requires both to end with exactly one "hub activate".
    void cmdTerug_Click() {
        // Modality emulated: give the caller back, then go.
        if (enableFirst) frmHub().SetEnabled(true);
        Unload(*this);
        if (!enableFirst) frmHub().SetEnabled(true);
    }
    void Form_Load() override { g_log << "dialog load"; }
    void Form_Activate() override { g_log << "dialog activate"; }
    // UnloadMode is logged so tests can tell an Unload call (mode 1) from the close box
    // (vbFormControlMenu). Setting Cancel to 1 keeps the dialog loaded and makes Unload return
    // false.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        g_log << QString("dialog queryunload %1").arg(UnloadMode);
        Cancel = refuse ? 1 : 0;
    }
    void Form_Unload(int&) override { g_log << "dialog unload"; }
    CommandButton cmdTerug{this, "cmdTerug"};
    TextBox txtNaam{this, "txtNaam"};
    bool refuse = false;
    bool enableFirst = true;
};
DECLARE_FORM(frmDialog, DialogForm)
DEFINE_FORM(frmDialog, DialogForm)

void ShowDialog() { frmDialog().Show(); }

// A chain of windows that ends itself from an activate handler: the
// backdrop shows the worker, the worker disables the backdrop, does its
// work, unloads both and shows the hub again.
class WorkerForm;
// Declared ahead because BackdropForm::Form_Activate, defined after WorkerForm, shows the worker.
WorkerForm& frmWorker();
class BackdropForm : public Form {
public:
    BackdropForm() : Form("frmBackdrop") {}
    void Form_Activate() override;
};
DECLARE_FORM(frmBackdrop, BackdropForm)
DEFINE_FORM(frmBackdrop, BackdropForm)
class WorkerForm : public Form {
public:
    WorkerForm() : Form("frmWorker") {}
    // Runs inside the backdrop's own Activate, so both windows are unloaded before the backdrop's
    // activation has finished. The chain test checks that showing the hub from here still yields a
    // single "hub activate", also after pending events run.
    void Form_Activate() override {
        g_log << "worker activate";
        frmBackdrop().SetEnabled(false);
        Unload(frmBackdrop());
        Unload(*this);
        frmHub().Show();
    }
};
DECLARE_FORM(frmWorker, WorkerForm)
DEFINE_FORM(frmWorker, WorkerForm)
void BackdropForm::Form_Activate() {
    g_log << "backdrop activate";
    frmWorker().Show();
}

// A window that ends itself while loading (as a second copy of the program does).
class QuitterForm : public Form {
public:
    QuitterForm() : Form("frmQuitter") {}
    // Unloading from inside Form_Load means frmQuitter() still returns a reference, but IsLoaded
    // is false once it comes back.
    void Form_Load() override { Unload(*this); }
};
DECLARE_FORM(frmQuitter, QuitterForm)
DEFINE_FORM(frmQuitter, QuitterForm)

// Two windows that note their activation and deactivation.
QStringList g_wissel;
// Both subclasses log under their own names into g_wissel, which only the activation-order test
// reads and clears.
class WisselForm : public Form {
public:
    explicit WisselForm(const char* name) : Form(name) {}
    void Form_Activate() override { g_wissel << Name() + " activate"; }
    void Form_Deactivate() override { g_wissel << Name() + " deactivate"; }
};
struct EersteForm : WisselForm {
    EersteForm() : WisselForm("frmEerste") {}
};
struct TweedeForm : WisselForm {
    TweedeForm() : WisselForm("frmTweede") {}
};
DECLARE_FORM(frmEerste, EersteForm)
DEFINE_FORM(frmEerste, EersteForm)
DECLARE_FORM(frmTweede, TweedeForm)
DEFINE_FORM(frmTweede, TweedeForm)

}  // namespace

// Each test leaves its forms to cleanup, so a test may start with the hub or dialog in any state
// that cleanup's unloads reset.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetupApplication(*qApp); }
    void init() { g_log.clear(); }
    // refuse is cleared first; a dialog left refusing would cancel this Unload and stay loaded
    // into the next test. DoEvents then drains the events the unloads queued.
    void cleanup() {
        if (frmDialog_IsLoaded()) {
            frmDialog().refuse = false;
            Unload(frmDialog());
        }
        if (frmHub_IsLoaded()) Unload(frmHub());
        DoEvents();
    }

    // Setting a control's text is enough to load the form. A later Show adds only the activation,
    // not a second load.
    void loadRunsOnceOnFirstUse() {
        QVERIFY(!frmHub_IsLoaded());
        frmHub().txtWaarde.SetText("x");
        QVERIFY(frmHub_IsLoaded());
        QCOMPARE(frmHub().loads, 1);
        QCOMPARE(g_log, QStringList{"hub load"});
        frmHub().Show();
        QCOMPARE(g_log, (QStringList{"hub load", "hub activate"}));
        QCOMPARE(frmHub().loads, 1);
        QVERIFY(frmHub().resizes >= 1);  // a window is sized when first shown
    }

    // The second frmHub() after the unload builds a new instance, so the text and tag come back
    // empty. The log then holds two loads: one before the unload and one after.
    void unloadGivesAFreshInstance() {
        frmHub().txtWaarde.SetText("kept?");
        frmHub().SetTag("t");
        QVERIFY(Unload(frmHub()));
        QVERIFY(!frmHub_IsLoaded());
        QCOMPARE(frmHub().txtWaarde.Text(), QString());
        QCOMPARE(frmHub().Tag(), QString());
        QCOMPARE(g_log.count("hub load"), 2);
    }

    void unloadWhileLoadingIsSafe() {
        QuitterForm& f = frmQuitter();
        QVERIFY(!f.IsLoaded());
        QVERIFY(!frmQuitter_IsLoaded());
        DoEvents();
    }

    // A refused unload still runs QueryUnload but never Form_Unload. Only after refuse is cleared
    // does Unload succeed, with Form_Unload last in the log.
    void queryUnloadCanCancel() {
        frmDialog().refuse = true;
        QVERIFY(!Unload(frmDialog()));
        QVERIFY(frmDialog_IsLoaded());
        QVERIFY(!g_log.contains("dialog unload"));
        QVERIFY(g_log.contains("dialog queryunload 1"));
        frmDialog().refuse = false;
        QVERIFY(Unload(frmDialog()));
        QCOMPARE(g_log.last(), QString("dialog unload"));
    }

    void closeBoxRunsQueryUnloadWithItsMode() {
        frmDialog().Show();
        frmDialog().widget()->close();
        QVERIFY(!frmDialog_IsLoaded());
        QVERIFY(g_log.contains(QString("dialog queryunload %1").arg(vbFormControlMenu)));
    }

    void dialogUnloadActivatesCallerOnce_data() {
        QTest::addColumn<bool>("enableFirst");
        QTest::newRow("enable, then unload") << true;
        QTest::newRow("unload, then enable") << false;
    }
    // Both rows expect the same log: the hub is activated exactly once, by the unload or the
    // enable, whichever completes the hand-back. The later DoEvents must not add another.
    void dialogUnloadActivatesCallerOnce() {
        QFETCH(bool, enableFirst);
        frmHub().Show();
        frmHub().cmdOpen.Click();
        QVERIFY(!frmHub().Enabled());
        QVERIFY(frmHub().Visible());  // a disabled window stays on screen
        QCOMPARE(ActiveForm(), static_cast<Form*>(&frmDialog()));
        frmDialog().enableFirst = enableFirst;
        g_log.clear();
        frmDialog().cmdTerug.Click();
        QCOMPARE(g_log, (QStringList{"dialog queryunload 1", "dialog unload", "hub activate"}));
        QCOMPARE(ActiveForm(), static_cast<Form*>(&frmHub()));
        QVERIFY(frmHub().Enabled());
        // The window system confirming the activation later changes nothing.
        DoEvents();
        QCOMPARE(g_log.count("hub activate"), 1);
    }

    void chainEndingInsideActivateGivesTheHubOneActivate() {
        frmHub().Show();
        g_log.clear();
        frmBackdrop().SetWindowState(vbMaximized);
        frmBackdrop().Show();
        QCOMPARE(g_log, (QStringList{"backdrop activate", "worker activate", "hub activate"}));
        QVERIFY(!frmBackdrop_IsLoaded());
        QVERIFY(!frmWorker_IsLoaded());
        QCOMPARE(ActiveForm(), static_cast<Form*>(&frmHub()));
        DoEvents();
        QCOMPARE(g_log.count("hub activate"), 1);
    }

    // The window left is deactivated before the window coming to the front
    // is activated, whichever way the front changes.
    void theOldWindowIsDeactivatedBeforeTheNewOneIsActivated() {
        // Sequence traced: Eerste activates; Tweede's Show deactivates Eerste before activating
        // Tweede; Eerste's second Show reverses that; unloading Eerste activates Tweede with no
        // deactivate for Eerste.
        g_wissel.clear();
        frmEerste().Show();
        frmTweede().Show();
        frmEerste().Show();
        Unload(frmEerste());
        // A window that unloads is not deactivated: it is gone.
        QCOMPARE(g_wissel, (QStringList{"frmEerste activate", "frmEerste deactivate", "frmTweede activate",
                                        "frmTweede deactivate", "frmEerste activate", "frmTweede activate"}));
        Unload(frmTweede());
        DoEvents();
    }

    // The script answers vbOK to the one box. The WindowActivate sent afterwards stands for the
    // window system returning the hub, which must not run Form_Activate. A box given no title gets
    // ProgramTitle().
    void messageBoxClosingIsNoActivation() {
        testsupport::PromptScript prompts;
        prompts.answer(vbOK);
        frmHub().Show();
        g_log.clear();
        QCOMPARE(MsgBox("Klaar", vbInformation), int(vbOK));
        // The window system gives the window back after the box: no Activate.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(frmHub().widget(), &activate);
        QVERIFY(g_log.isEmpty());
        QCOMPARE(prompts.last().title, ProgramTitle());
        QCOMPARE(prompts.last().icon(), int(vbInformation));
    }

    // After the hub's button has disabled it, an activation sent to the hub is ignored: no log
    // entry, and the dialog stays the active form.
    void disabledWindowCannotBeActivatedByTheUser() {
        frmHub().Show();
        frmHub().cmdOpen.Click();
        g_log.clear();
        QTest::qWait(1100);  // past the layer's own pending activation
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(frmHub().widget(), &activate);
        QVERIFY(g_log.isEmpty());
        QCOMPARE(ActiveForm(), static_cast<Form*>(&frmDialog()));
    }

    // The window system activates a disabled opener (the user clicked it):
    // the window it waits for gets the keyboard back. Qt's Wayland plugin
    // answers that activation with a request of its own for the opener (as
    // the focus object changes), and a Wayland desktop grants only the last
    // of the requests made in one go: the layer asks for the child after
    // Qt has asked for the opener, so the keyboard goes to the child once
    // and never back to the opener. Without Qt's request the same. (Under
    // X11 the layer asks at once; the real-X test clicks an opener.)
    void aDisabledOpenerActivatedByTheSystemHandsTheKeyboardToItsChild_data() {
        QTest::addColumn<bool>("qtAsksForTheOpener");
        QTest::newRow("Qt asks for nothing") << false;
        QTest::newRow("Qt asks for the opener, as on Wayland") << true;
    }
    // focusWindowChanged records each window that got the keyboard, in turn. In the Wayland row,
    // focusObjectChanged re-requests the opener once, the first time the opener has focus. Either
    // way the expected list is opener then child, with no Activate logged.
    void aDisabledOpenerActivatedByTheSystemHandsTheKeyboardToItsChild() {
        QFETCH(bool, qtAsksForTheOpener);
        frmHub().Show();
        frmHub().cmdOpen.Click();
        QTRY_COMPARE(QApplication::activeWindow(), frmDialog().widget());
        QTest::qWait(1100);  // past the layer's own pending activation
        QWindow* opener = frmHub().widget()->windowHandle();
        QWindow* child = frmDialog().widget()->windowHandle();
        QList<QWindow*> keyboard;  // the windows that had it, in turn
        bool asked = false;
        const QMetaObject::Connection seen =
            connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [&](QWindow* w) { keyboard << w; });
        const QMetaObject::Connection echo =
            connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [&, qtAsksForTheOpener] {
                if (!qtAsksForTheOpener || asked || QGuiApplication::focusWindow() != opener) return;
                asked = true;
                opener->requestActivate();
            });
        g_log.clear();
        opener->requestActivate();  // the desktop's activation, not the layer's
        QTRY_COMPARE(keyboard.size(), 2);
        QTest::qWait(100);
        disconnect(seen);
        disconnect(echo);
        QCOMPARE(keyboard, (QList<QWindow*>{opener, child}));
        QCOMPARE(QApplication::activeWindow(), frmDialog().widget());
        QCOMPARE(ActiveForm(), static_cast<Form*>(&frmDialog()));
        QVERIFY(g_log.isEmpty());  // no Activate of either window
        frmDialog().cmdTerug.Click();
    }

    // A disabled form ignores clicks, typing and its close box, yet its controls report isEnabled
    // true, so nothing is drawn greyed. Re-enabling restores clicks.
    void disabledWindowTakesNoInputButKeepsItsLook() {
        HubForm& f = frmHub();
        int clicks = 0;
        f.cmdFocus.OnClick([&] { ++clicks; });
        f.Show();
        f.txtWaarde.SetFocus();
        f.SetEnabled(false);
        QTest::mouseClick(f.cmdFocus.widget(), Qt::LeftButton);
        QTest::keyClicks(f.txtWaarde.widget(), "abc");
        QCOMPARE(clicks, 0);
        QCOMPARE(f.txtWaarde.Text(), QString());
        QVERIFY(f.cmdFocus.widget()->isEnabled());  // not greyed
        f.widget()->close();  // its close box does nothing either
        QVERIFY(frmHub_IsLoaded());
        f.SetEnabled(true);
        QTest::mouseClick(f.cmdFocus.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // Unlike the disabled case, an activation sent to an enabled hub runs its Activate and moves
    // it to the end of FormsInZOrder, which holds the front-most form last.
    void userSwitchingBetweenEnabledWindowsActivates() {
        frmHub().Show();
        frmDialog().Show();  // the hub stays enabled
        g_log.clear();
        QTest::qWait(1100);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(frmHub().widget(), &activate);
        QCOMPARE(g_log, QStringList{"hub activate"});
        QCOMPARE(FormsInZOrder().back(), static_cast<Form*>(&frmHub()));
    }

    // Hiding the active dialog activates the hub behind it. Showing the dialog again activates it,
    // and a further Show of the already active dialog adds no second activation.
    void hidingTheActiveWindowActivatesTheOneBehind() {
        frmHub().Show();
        frmDialog().Show();
        g_log.clear();
        frmDialog().Hide();
        QCOMPARE(g_log, QStringList{"hub activate"});
        frmDialog().Show();
        QCOMPARE(g_log.last(), QString("dialog activate"));
        frmDialog().Show();  // already active
        QCOMPARE(g_log.count("dialog activate"), 1);
    }

    // Trace at 15 twips per pixel: Width 7500 gives ScaleWidth 7500 − 120 = 7380 twips and a
    // client width of 7380 / 15 = 492 pixels; Height 4500 gives ScaleHeight 4095. Setting the same
    // width again runs no Resize. Maximized takes the screen's 1920 × 15 = 28800 twips, and
    // vbNormal restores 7500.
    void sizesAreTwipsAndResizeRunsAtOnce() {
        HubForm& f = frmHub();
        f.Move(300, 450, 6000, 4500);
        const int before = f.resizes;
        f.SetWidth(7500);
        QCOMPARE(f.resizes, before + 1);
        QCOMPARE(f.Width(), 7500);
        QCOMPARE(f.ScaleWidth(), 7500 - 120);
        QCOMPARE(f.ScaleHeight(), 4500 - 405);
        f.SetWidth(7500);
        QCOMPARE(f.resizes, before + 1);
        f.Show();
        QCOMPARE(f.widget()->width(), (7500 - 120) / 15);
        f.SetWindowState(vbMaximized);
        QCOMPARE(f.Width(), Screen().Width());
        f.SetWindowState(vbNormal);
        QCOMPARE(f.Width(), 7500);
        QCOMPARE(Screen().Width(), 1920 * 15);
    }

    // Every value divides by 15: (150, 300, 1500, 285) twips become (10, 20, 100, 19) pixels, and
    // Left 450 becomes x 30.
    void controlsAreInTwips() {
        HubForm& f = frmHub();
        f.txtWaarde.Move(150, 300, 1500, 285);
        f.Show();
        QCOMPARE(f.txtWaarde.widget()->geometry(), QRect(10, 20, 100, 19));
        f.txtWaarde.SetLeft(f.txtWaarde.Left() + 300);
        QCOMPARE(f.txtWaarde.widget()->x(), 30);
    }

    // Moving the focus runs the old control's LostFocus before the new one's GotFocus,
    // synchronously within SetFocus.
    void focusMovesWithLostAndGotFocus() {
        HubForm& f = frmHub();
        QStringList seen;
        f.txtWaarde.OnGotFocus([&] { seen << "txt got"; });
        f.txtWaarde.OnLostFocus([&] { seen << "txt lost"; });
        f.cmdFocus.OnGotFocus([&] { seen << "focus got"; });
        f.Show();
        f.txtWaarde.SetFocus();
        f.cmdFocus.SetFocus();
        QCOMPARE(seen, (QStringList{"txt got", "txt lost", "focus got"}));
        QVERIFY(f.cmdFocus.hasFocus());
        QVERIFY(!f.txtWaarde.hasFocus());
    }

    // The handler unloads its own form and then runs a nested DoEvents. The old instance must
    // still be usable until the handler returns, while frmDialog_IsLoaded already reports false.
    void unloadedInstanceLivesUntilHandlersReturn() {
        frmDialog().Show();
        DialogForm* old = &frmDialog();
        bool stillUsable = false;
        old->cmdTerug.OnClick([&] {
            Unload(*old);
            DoEvents();  // nested: the instance must survive this
            stillUsable = old->cmdTerug.Name() == "cmdTerug";
        });
        old->cmdTerug.Click();
        QVERIFY(stillUsable);
        QVERIFY(!frmDialog_IsLoaded());
    }

    // With a handler installed, End calls it exactly once. Installing an empty handler afterwards
    // keeps later tests from going through it.
    void endIsObservableInTests() {
        int ended = 0;
        SetEndHandler([&] { ++ended; });
        End();
        SetEndHandler({});
        QCOMPARE(ended, 1);
    }

    // Answers are queued by chaining and consumed in the order the prompts come: No for the box,
    // the path for the save dialog, and a print answer whose callback sets copies to 3. Each
    // prompt is recorded with its text, title, buttons, icon, default button and proposed file
    // name.
    void promptScriptAnswersInOrderAndRecords() {
        testsupport::PromptScript prompts;
        prompts.answer(vbNo).answerFile("/tmp/x.pdf").answerPrint(true, [](PrintDialogRequest& r) { r.copies = 3; });
        QCOMPARE(MsgBox("Wissen?", vbYesNo + vbQuestion + vbDefaultButton2, "Titel"), int(vbNo));
        QCOMPARE(GetSaveFileName("Opslaan", "/tmp", "x.pdf", "PDF (*.pdf)"), QString("/tmp/x.pdf"));
        PrintDialogRequest r;
        r.printers = QStringList{"PDF"};
        QVERIFY(PrintDialog(r));
        QCOMPARE(r.copies, 3);
        QCOMPARE(prompts.count(), 3);
        const auto& first = prompts.prompts().first();
        QCOMPARE(first.text, QString("Wissen?"));
        QCOMPARE(first.title, QString("Titel"));
        QCOMPARE(first.buttons(), int(vbYesNo));
        QCOMPARE(first.icon(), int(vbQuestion));
        QCOMPARE(first.defaultButton(), int(vbDefaultButton2));
        QCOMPARE(prompts.prompts()[1].proposedName, QString("x.pdf"));
    }

    // With reporting turned off, an unscripted box is answered No instead of blocking and is
    // recorded as a failure naming its text. A file prompt met by a box answer returns an empty
    // string and adds a second failure; discardRemaining is then called so the script ends with
    // nothing queued.
    void promptScriptFailsOnUnexpectedPrompt() {
        testsupport::PromptScript prompts;
        prompts.setReportToTest(false);
        QCOMPARE(MsgBox("Onverwacht", vbYesNo), int(vbNo));  // answered harmlessly, not hung
        QCOMPARE(prompts.failures().size(), 1);
        QVERIFY(prompts.failures().first().contains("Onverwacht"));
        prompts.answer(vbOK);
        QCOMPARE(GetOpenFileName("Open", "/tmp", "*.txt"), QString());  // wrong kind
        QCOMPARE(prompts.failures().size(), 2);
        prompts.discardRemaining();
    }

    // true selects English captions and false Dutch; the captions keep their ampersand access
    // keys, except Annuleren.
    void promptLanguageSetsButtonCaptions() {
        SetPromptLanguage(true);
        QCOMPARE(PromptButtonCaptions().no, QString("&No"));
        SetPromptLanguage(false);
        QCOMPARE(PromptButtonCaptions().yes, QString("&Ja"));
        QCOMPARE(PromptButtonCaptions().cancel, QString("Annuleren"));
    }
};

// Creates the application object the forms need before running the slots in declaration order.
QTEST_MAIN(TestForms)
#include "test_forms.moc"
