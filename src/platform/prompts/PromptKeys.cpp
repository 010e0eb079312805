#include "platform/prompts/PromptKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/QtInternals.h"

namespace platform {

namespace {

using qtinternals::RawKey;

int g_commands = 0;
int g_promptsOpened = 0;

// t lies before `since`, on a clock that may wrap (the X server's is 32 bits).
bool before(ulong t, ulong since) { return qint32(quint32(t) - quint32(since)) < 0; }

// The physical key: its scan code, which stays the same between press and
// release whatever the modifiers make of it.
quint64 keyId(const RawKey& k) {
    if (k.nativeScanCode) return (quint64(1) << 32) | k.nativeScanCode;
    return quint64(quint32(k.key));
}

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_Mode_switch: case Qt::Key_Dead_Grave:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// A press that writes into a text box rather than commanding: a character
// or a key that edits the text, with no Ctrl, Alt or Meta.
bool isTypingKey(const RawKey& k) {
    if (k.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (k.key) {
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Return: case Qt::Key_Enter: return true;
    default: return !k.text.isEmpty() && k.text.at(0).isPrint();
    }
}

bool isTextBox(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return !e->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// The widget a key for the window goes to.
QWidget* focusWidgetOf(const QWindow* window) {
    QWidget* top = TopLevelWidgetOf(window);
    return top && top->focusWidget() ? top->focusWidget() : top;
}

// A text box that can still take the keys typed into it.
bool canTakeKeys(const QWidget* box) {
    if (!box || !box->isVisible() || !box->isEnabled()) return false;
    const QWindow* w = box->window()->windowHandle();
    return w && !IsDisabledFormWindow(w);
}

struct HeldKey {
    RawKey key;
    // Typed ahead of a prompt that interrupted typing: it belongs to this
    // text box and to no other. Otherwise it was typed once the prompts
    // had gone and goes to whatever has the focus.
    bool typedAhead = false;
    QPointer<QWidget> box;
};

// Sees every key of the window system before Qt hands it on and sends it
// where it belongs: to a prompt the user has, held for the text box it was
// typed into, or queued behind keys still held.
class KeyRouter : public QObject, public qtinternals::InputHook {
public:
    struct Level {
        QPointer<QWidget> window;  // the prompt's own window, once shown
        bool painted = false;
        bool seen = false;
        ulong seenAt = 0;
        bool interrupts = false;   // opened while the user was typing into `box`
        QPointer<QWidget> box;
        bool userHasIt = false;    // a key came after the reader's pause
        std::set<quint64> answered;  // presses that went to the prompt, not yet released
        std::deque<RawKey> waiting;  // keys for the prompt typed before it was on screen
    };
    std::vector<Level> prompts;  // open prompts, innermost last
    std::deque<HeldKey> held;

    void install() {
        if (installed_ || !QCoreApplication::instance()) return;
        installed_ = true;
        qtinternals::InstallInputHook(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    void openPrompt() {
        Level p;
        const ulong now = InputClockNow();
        // Typing goes on while the key just typed into a text box is being
        // handled, or within the reaction interval after it.
        const bool typing = typingBox_ && (typingKeyRunning_ || !before(typingAt_ + ReactionInterval, now));
        if (g_commands == 0 && typing && canTakeKeys(typingBox_)) {
            p.interrupts = true;
            p.box = typingBox_;
        }
        prompts.push_back(std::move(p));
        ++g_promptsOpened;
    }

    void closePrompt() {
        // Keys aimed at a prompt that never came on screen were for it.
        prompts.pop_back();
        scheduleRest();
    }

    void windowSystemInput(bool buttonPress) override {
        if (buttonPress) typingBox_ = nullptr;  // a click ends the typing run
        // Input that comes once the prompts have gone was given after the
        // keys still held: they go first.
        if (!held.empty()) deliver();
    }

    bool windowSystemKey(RawKey& k) override {
        const ulong t = k.timestamp ? k.timestamp : InputClockNow();
        k.timestamp = t;
        const bool press = k.press();
        // Still typing: this key follows the one before it within the
        // reaction interval.
        const bool run = press && hadPress_ && before(t, lastPress_ + ReactionInterval);
        if (press) {
            lastPress_ = t;
            hadPress_ = true;
        }
        if (prompts.empty()) {
            if (!held.empty()) {  // queues behind the keys still held
                held.push_back({k, false, nullptr});
                deliver();
                return true;
            }
            QWindow* aimed = k.window;
            if (!aimed || !aimed->isVisible() || !QGuiApplication::focusWindow() || IsDisabledFormWindow(aimed)) {
                // A window has just gone, or opened another, and the window
                // system has not yet handed the keyboard on: the key is the
                // window's that has it now.
                if (QWindow* target = keyTarget()) aimed = target;
            }
            if (!aimed) return false;
            dispatch(k, aimed);
            return true;
        }
        Level& p = prompts.back();
        noteSeen(p);
        const quint64 id = keyId(k);
        if (!press) {
            if (heldDown_.count(id)) {  // goes with its press
                hold(k, heldDown_[id]);
                return true;
            }
            if (p.answered.count(id) || waitingFor(p, id)) {
                p.waiting.push_back(k);
                flushWaiting();
                return true;
            }
            if (p.interrupts) {  // pressed in the text box before the prompt came
                hold(k, p.box);
                return true;
            }
            return false;  // pressed before an asked-for prompt: nobody's now
        }
        if (p.interrupts && !p.userHasIt) {
            const bool early = !p.seen || before(t, p.seenAt + ReactionInterval) || run;
            if (early) {
                hold(k, p.box);
                return true;
            }
            p.userHasIt = true;
        }
        p.waiting.push_back(k);
        flushWaiting();
        return true;
    }

    // Keys for the innermost prompt, once it is on screen.
    void flushWaiting() {
        if (prompts.empty()) return;
        Level& p = prompts.back();
        while (!p.waiting.empty()) {
            QWindow* target = promptTarget(p.waiting.front().window);
            if (!target) return;
            const RawKey k = p.waiting.front();
            p.waiting.pop_front();
            if (k.press()) p.answered.insert(keyId(k));
            else if (!k.autoRepeat) p.answered.erase(keyId(k));
            const std::size_t level = prompts.size();
            dispatch(k, target);
            if (prompts.size() != level) return;  // the key opened or closed a prompt
        }
    }

    // Where a key for an open prompt goes: the window the system aimed it
    // at when that takes input (the prompt, or a pop-up of it), else the
    // prompt on top; nowhere yet while no prompt is on screen.
    static QWindow* promptTarget(QWindow* aimed) {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* top = modal && modal->isVisible() ? modal->windowHandle() : nullptr;
        if (!top) return nullptr;
        if (aimed && aimed->isVisible() && !qtinternals::IsWindowBlocked(aimed) && !IsDisabledFormWindow(aimed))
            return aimed;
        return top;
    }

    static bool waitingFor(const Level& p, quint64 id) {
        for (const RawKey& k : p.waiting)
            if (k.press() && keyId(k) == id) return true;
        return false;
    }

    void hold(const RawKey& k, QWidget* box) {
        if (k.press()) heldDown_[keyId(k)] = box;
        else if (!k.autoRepeat) heldDown_.erase(keyId(k));
        held.push_back({k, true, box});
    }

    // Hands a key to Qt, noting whether it types into a text box: a prompt
    // it opens then interrupts typing.
    void dispatch(const RawKey& k, QWindow* target) {
        const bool wasRunning = typingKeyRunning_;
        if (k.press() && !isModifierKey(k.key)) {
            QWidget* w = focusWidgetOf(target);
            typingBox_ = isTypingKey(k) && isTextBox(w) ? w : nullptr;
            if (typingBox_ && (!typedBefore_ || before(typingAt_, k.timestamp))) typingAt_ = k.timestamp;
            typedBefore_ = typedBefore_ || typingBox_;
            typingKeyRunning_ = typingBox_ != nullptr;
        }
        qtinternals::DeliverKey(k, target);
        typingKeyRunning_ = wasRunning;
    }

    // The prompt's own window: the first window shown while it is open.
    // It is seen once it has been painted and has the keyboard focus.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && altChordTypesNothing(watched, static_cast<QKeyEvent*>(e))) return true;
        if (prompts.empty() || !watched->isWidgetType()) return false;
        Level& p = prompts.back();
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            if (!p.window && w->isWindow()) p.window = w;
            if (!p.waiting.empty()) flushLater();
            break;
        case QEvent::Paint:
            if (p.window && w->window() == p.window) {
                p.painted = true;
                noteSeen(p);
            }
            break;
        case QEvent::WindowActivate:
        case QEvent::FocusIn:
            if (p.window && w->window() == p.window) noteSeen(p);
            if (!p.waiting.empty()) flushLater();
            break;
        default: break;
        }
        return false;
    }

    // An Alt chord that no access key took is a command nobody has: in a
    // widget of the program's windows the layer rings for it, elsewhere
    // (the dialogs' boxes) it must not type its letter either.
    static bool altChordTypesNothing(QObject* watched, QKeyEvent* e) {
        if (!IsAltChord(e) || !watched->isWidgetType() || Control::keysRoutedBy(static_cast<QWidget*>(watched)))
            return false;
        Bell();
        return true;
    }

    void noteSeen(Level& p) {
        if (p.seen || !p.painted || !p.window) return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || focus != p.window->windowHandle()) return;
        p.seen = true;
        p.seenAt = InputClockNow();
    }

    // Where a key goes that the window system did not aim: the focus
    // window, unless it takes no input, else the program's active window,
    // which is then made the focus window at once.
    static QWindow* keyTarget() {
        QWindow* focus = QGuiApplication::focusWindow();
        QWindow* active = nullptr;
        if (Form* f = OpeningForm(); f && f->Enabled()) active = f->widget()->windowHandle();
        if (focus && (!active || focus == active || !IsDisabledFormWindow(focus))) return focus;
        if (!active) return focus;
        qtinternals::ActivateWindowNow(active);
        return active;
    }

    void deliver() {
        if (delivering_) return;
        delivering_ = true;
        bool dropped = false;
        while (!held.empty() && prompts.empty() && EventScope::depth() == 0) {
            HeldKey h = held.front();
            QWindow* target = nullptr;
            if (h.typedAhead) {
                if (!canTakeKeys(h.box)) {
                    // The box they were typed into is gone: they are nobody's.
                    held.pop_front();
                    if (!h.key.press() && !h.key.autoRepeat) heldDown_.erase(keyId(h.key));
                    dropped = dropped || h.key.press();
                    continue;
                }
                target = h.box->window()->windowHandle();
                if (QGuiApplication::focusWindow() != target) qtinternals::ActivateWindowNow(target);
                if (h.box->window()->focusWidget() != h.box) h.box->setFocus(Qt::OtherFocusReason);
            } else if (!(target = keyTarget())) {
                // No window has the keyboard yet: the keys wait for one.
                retryLater();
                break;
            }
            held.pop_front();
            if (h.typedAhead && !h.key.press() && !h.key.autoRepeat) heldDown_.erase(keyId(h.key));
            dispatch(h.key, target);
        }
        if (dropped) Bell();
        delivering_ = false;
        scheduleRest();
    }

    void scheduleRest() {
        if (held.empty() || !prompts.empty() || scheduled_) return;
        scheduled_ = true;
        RunWhenIdle([this] {
            scheduled_ = false;
            deliver();
        });
    }

    void flushLater() {
        QTimer::singleShot(0, this, [this] { flushWaiting(); });
    }

    void retryLater() {
        if (retrying_ || !QCoreApplication::instance()) return;
        retrying_ = true;
        QTimer::singleShot(10, QCoreApplication::instance(), [this] {
            retrying_ = false;
            deliver();
        });
    }

private:
    bool installed_ = false;
    bool delivering_ = false;
    bool scheduled_ = false;
    bool retrying_ = false;
    bool hadPress_ = false;
    ulong lastPress_ = 0;
    // The text box the last key was typed into (none after a command key
    // or a click), and when.
    QPointer<QWidget> typingBox_;
    ulong typingAt_ = 0;
    bool typedBefore_ = false;
    bool typingKeyRunning_ = false;
    std::map<quint64, QPointer<QWidget>> heldDown_;  // held presses, by key, with their box
};

KeyRouter& router() {
    static KeyRouter* r = new KeyRouter;
    return *r;
}

}  // namespace

bool IsAltChord(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return (m & Qt::AltModifier) && !(m & (Qt::ControlModifier | Qt::MetaModifier)) && !e->text().isEmpty() &&
           e->text().at(0).isPrint();
}

unsigned long InputClockNow() { return qtinternals::InputClockNow(); }

PromptKeyGuard::PromptKeyGuard() {
    KeyRouter& r = router();
    r.install();
    r.openPrompt();
}

PromptKeyGuard::~PromptKeyGuard() { router().closePrompt(); }

UserCommand::UserCommand() { ++g_commands; }
UserCommand::~UserCommand() { --g_commands; }

int HeldKeyCount() { return int(router().held.size()); }

bool PromptSeen() {
    KeyRouter& r = router();
    return !r.prompts.empty() && r.prompts.back().seen;
}

unsigned long PromptSeenAt() {
    KeyRouter& r = router();
    return r.prompts.empty() ? 0 : r.prompts.back().seenAt;
}

bool PromptInterruptsTyping() {
    KeyRouter& r = router();
    return !r.prompts.empty() && r.prompts.back().interrupts;
}

int PromptsOpened() { return g_promptsOpened; }

void InstallKeyRouter() { router().install(); }

}  // namespace platform
