#include "platform/prompts/PromptKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/KeyCommands.h"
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

// A window that takes the keys given to it: on screen, and neither blocked
// by a modal box nor a disabled window of the program.
bool takesKeys(QWindow* w) {
    return w && w->isVisible() && !qtinternals::IsWindowBlocked(w) && !IsDisabledFormWindow(w);
}

bool contains(const std::vector<QPointer<QWindow>>& set, const QWindow* w) {
    return std::find(set.begin(), set.end(), w) != set.end();
}
void remove(std::vector<QPointer<QWindow>>& set, const QWindow* w) {
    set.erase(std::remove_if(set.begin(), set.end(), [w](const QPointer<QWindow>& p) { return !p || p == w; }),
              set.end());
}
void insert(std::vector<QPointer<QWindow>>& set, QWindow* w) {
    if (!contains(set, w)) set.push_back(w);
}

// A key held back or waiting, or the text an input method composed from
// keys while they were held back.
struct HeldKey {
    HeldKey() = default;
    explicit HeldKey(const RawKey& k, bool typedAhead = false, QWidget* box = nullptr, bool follower = false)
        : key(k), typedAhead(typedAhead), box(box), follower(follower) {}
    static HeldKey Composed(const QString& text, bool typedAhead, QWidget* box) {
        HeldKey h;
        h.composed = text;
        h.typedAhead = typedAhead;
        h.box = box;
        return h;
    }

    RawKey key;
    QString composed;  // not empty: composed text, for `box` or the focus
    // Typed ahead of a prompt that interrupted typing: it belongs to this
    // text box and to no other. Otherwise it goes to whatever has the focus
    // once it is given on.
    bool typedAhead = false;
    QPointer<QWidget> box;
    // A release, or a repeat of a key held down: it goes with its press.
    bool follower = false;
    bool isKey() const { return composed.isEmpty(); }
};

// The press of key `id` among the queued keys, the latest first.
const HeldKey* queuedPress(const std::deque<HeldKey>& queue, quint64 id) {
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if (it->isKey() && !it->follower && it->key.press() && keyId(it->key) == id) return &*it;
    return nullptr;
}

// Sees every key of the window system before Qt hands it on and sends it
// where it belongs: to a prompt the user has, held for the text box it was
// typed into, queued behind keys still held, or after the key it follows.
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
        bool claimed = false;      // a dialog runs under this guard
        std::deque<HeldKey> waiting;  // keys for the prompt typed before it was on screen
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
        // handled, or within the reaction interval after it, or while keys
        // typed into a box are still held for it.
        const bool typing = typingBox_ && (typingKeyRunning_ || !before(typingAt_ + ReactionInterval, now));
        if (g_commands == 0 && typing && canTakeKeys(typingBox_)) {
            p.interrupts = true;
            p.box = typingBox_;
        } else if (g_commands == 0 && !delivering_) {
            for (const HeldKey& h : held)
                if (h.typedAhead && canTakeKeys(h.box)) {
                    p.interrupts = true;
                    p.box = h.box;
                    break;
                }
        }
        takeKeysTypedAfterTheOpener(p);
        prompts.push_back(std::move(p));
        ++g_promptsOpened;
    }

    void closePrompt() {
        Level p = std::move(prompts.back());
        prompts.pop_back();
        // Keys still waiting were typed after the key that answered the
        // prompt, or before a prompt that closed unseen came on screen: they
        // go on to the prompt around it, or to where the focus is once the
        // handler that asked is done.
        for (HeldKey& h : p.waiting) {
            if (!prompts.empty()) {
                prompts.back().waiting.push_back(std::move(h));
            } else {
                h.typedAhead = false;
                h.box = nullptr;
                held.push_back(std::move(h));
            }
        }
        if (!prompts.empty()) flushLater();
        scheduleRest();
    }

    void windowSystemInput(bool buttonPress, QWindow* window) override {
        if (buttonPress) {
            typingBox_ = nullptr;  // a click ends the typing run
            if (window && IsDisabledFormWindow(window)) bringBackChild(false);
        }
        // Input that comes once the prompts have gone was given after the
        // keys still held: they go first.
        if (!held.empty()) deliver();
    }

    void windowSystemActivated(QWindow* window) override {
        if (!window) return;
        insert(seen_, window);
        for (Awaited& a : awaiting_)
            if (a.window == window && !a.active) {
                a.active = true;
                a.activeAt = InputClockNow();
            }
    }

    // A window brought back takes keys once the window system has made it
    // active again and the user could have seen it: the keys of the typing
    // run that went on meanwhile were meant for the window behind and are
    // dropped; the first key after a pause of the reaction interval is the
    // user's for it.
    bool stillUnseen(QWindow* w, ulong t, bool run) {
        const auto a = std::find_if(awaiting_.begin(), awaiting_.end(), [w](const Awaited& x) { return x.window == w; });
        if (a == awaiting_.end()) return false;
        if (!a->active || before(t, a->activeAt + ReactionInterval) || run) return true;
        awaiting_.erase(a);
        return false;
    }

    bool windowSystemKey(RawKey& k) override { return route(k, false); }

    // True when the key is the router's (given on, held, queued or
    // dropped); false hands it to Qt as the window system aimed it, or,
    // for a key given back (`replay`), means no window has the keyboard
    // yet.
    bool route(RawKey& k, bool replay, bool follower = false) {
        if (!k.timestamp) k.timestamp = InputClockNow();
        const quint64 id = keyId(k);
        const Arrival previous = lastArrival_;
        if (!replay) lastArrival_ = {id, k.type, k.timestamp, true};
        if (follower || !k.press() || k.autoRepeat) return follow(k, id, replay);
        // A press right after the key's own release, at its time stamp, is
        // a repeat: the X server hands repeats on as such a pair, which Qt
        // takes for a new press when it reads them late. Where the key's
        // window still takes keys that makes no difference; where it has
        // closed, the repeat acts nowhere.
        if (!replay && previous.valid && previous.id == id && previous.type == QEvent::KeyRelease &&
            previous.at == k.timestamp) {
            const auto up = lastUp_.find(id);
            const bool closed = up != lastUp_.end() && up->second.at == k.timestamp && up->second.hadWindow &&
                                !takesKeys(up->second.window);
            if (closed || queuedPress(held, id)) return follow(k, id, replay);
        }
        bool run = false;
        if (!replay) {
            // Still typing: this key follows the one before it within the
            // reaction interval.
            run = hadPress_ && before(k.timestamp, lastPress_ + ReactionInterval);
            lastPress_ = k.timestamp;
            hadPress_ = true;
        }
        return press(k, run, replay);
    }

    bool press(RawKey& k, bool run, bool replay) {
        if (prompts.empty()) {
            if (!replay && !held.empty()) {  // queues behind the keys still held
                held.push_back(HeldKey(k));
                deliver();
                return true;
            }
            QWindow* target = nullptr;
            switch (pressTarget(k.window, target)) {
            case Target::Window:
                if (!replay && stillUnseen(target, k.timestamp, run)) {
                    owners_[keyId(k)] = nullptr;  // its repeats act nowhere either
                    return true;
                }
                dispatch(k, target, replay);
                return true;
            case Target::Dropped: owners_[keyId(k)] = nullptr; return true;  // its repeats act nowhere either
            case Target::None: return false;
            }
        }
        Level& p = prompts.back();
        noteSeen(p);
        if (p.interrupts && !p.userHasIt) {
            const bool early = !p.seen || before(k.timestamp, p.seenAt + ReactionInterval) || run;
            if (early) {
                hold(k, p.box, false);
                return true;
            }
            p.userHasIt = true;
        }
        p.waiting.push_back(HeldKey(k));
        flushWaiting();
        return true;
    }

    // A release or a repeat goes with its press: behind it while the press
    // is still queued, else to the window the press went to while that
    // window takes keys, held with the keys of its text box while a prompt
    // interrupts the typing there, and nowhere once that window has closed.
    bool follow(RawKey& k, quint64 id, bool replay) {
        if (!replay) {
            if (const HeldKey* h = queuedPress(held, id)) {
                held.push_back(HeldKey(k, h->typedAhead, h->box, true));
                deliver();
                return true;
            }
            for (Level& p : prompts)
                if (queuedPress(p.waiting, id)) {
                    p.waiting.push_back(HeldKey(k, false, nullptr, true));
                    flushWaiting();
                    return true;
                }
            if (prompts.empty() && !held.empty()) {  // keeps its place among the keys queued
                held.push_back(HeldKey(k, false, nullptr, true));
                deliver();
                return true;
            }
        }
        const auto it = owners_.find(id);
        bool owned = it != owners_.end();
        QWindow* window = owned ? it->second.data() : nullptr;
        if (!owned && k.press()) {
            // The repeat of a release the window system handed on as final.
            const auto up = lastUp_.find(id);
            if (up != lastUp_.end() && up->second.at == k.timestamp) {
                window = up->second.window;
                owned = up->second.hadWindow;
            }
        }
        if (!prompts.empty() && window) {
            Level& p = prompts.back();
            if (p.interrupts && p.box && p.box->window()->windowHandle() == window) {
                hold(k, p.box, true);
                return true;
            }
        }
        if (!k.press()) {
            // Noted once the release is given on in its order, so that a
            // press queued before it is not taken for its repeat.
            lastUp_[id] = {k.timestamp, window, owned};
            if (!k.autoRepeat && it != owners_.end()) owners_.erase(it);
        } else if (owned) {
            owners_[id] = window;  // a repeat keeps the key with its window, also one that has closed
        }
        if (takesKeys(window)) dispatch(k, window, replay);
        return true;
    }

    // Keys for the innermost prompt, once it is on screen.
    void flushWaiting() {
        if (prompts.empty()) return;
        const std::size_t level = prompts.size();
        while (prompts.size() == level && !prompts[level - 1].waiting.empty()) {
            const HeldKey h = prompts[level - 1].waiting.front();
            QWindow* target = h.isKey() && h.follower ? nullptr : promptTarget(h.key.window);
            if (!target && !(h.isKey() && h.follower)) return;
            prompts[level - 1].waiting.pop_front();
            const int outer = flushingLevel_;
            flushingLevel_ = int(level) - 1;
            if (h.isKey() && !h.follower) dispatch(h.key, target, false);
            else giveHeld(h, target);
            flushingLevel_ = outer;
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

    void hold(const RawKey& k, QWidget* box, bool follower) { held.push_back(HeldKey(k, true, box, follower)); }

    // Hands a key to Qt, noting where it went down and whether it types
    // into a text box: a prompt it opens then interrupts typing. A key
    // given back after it was held goes through the input method first, as
    // the window system's reader takes a key through it before queueing it.
    void dispatch(const RawKey& k, QWindow* target, bool replay) {
        const quint64 id = keyId(k);
        if (k.press() && !k.autoRepeat) owners_[id] = target;
        const bool wasRunning = typingKeyRunning_;
        if (k.press() && !isModifierKey(k.key)) {
            QWidget* w = focusWidgetOf(target);
            typingBox_ = isTypingKey(k) && isTextBox(w) ? w : nullptr;
            if (typingBox_ && (!typedBefore_ || before(typingAt_, k.timestamp))) typingAt_ = k.timestamp;
            typedBefore_ = typedBefore_ || typingBox_;
            typingKeyRunning_ = typingBox_ != nullptr;
        }
        bool composing = false;
        if (replay && k.press() && !k.autoRepeat && target == QGuiApplication::focusWindow()) {
            replayingKey_ = true;
            composing = qtinternals::InputMethodTakes(k);
            replayingKey_ = false;
        }
        if (!composing) qtinternals::DeliverKey(k, target);
        typingKeyRunning_ = wasRunning;
    }

    // The prompt's own window: the first window shown while it is open.
    // It is seen once it has been painted and has the keyboard focus.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::InputMethod) return holdComposed(w, static_cast<QInputMethodEvent*>(e));
        if (e->type() == QEvent::Hide && w->isWindow() && w->windowHandle()) {
            // Shown again, a window is new to the user.
            remove(seen_, w->windowHandle());
            forgetAwaited(w->windowHandle());
        }
        if (prompts.empty()) return false;
        Level& p = prompts.back();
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

    // Text an input method composed for a text box while keys typed into
    // it are held: it takes its place among them.
    bool holdComposed(QWidget* w, QInputMethodEvent* e) {
        if (givingComposed_ || replayingKey_ || e->commitString().isEmpty() || !e->preeditString().isEmpty()) return false;
        const bool typedAhead = std::any_of(held.begin(), held.end(), [w](const HeldKey& h) { return h.typedAhead && h.box == w; }) ||
                                (!prompts.empty() && prompts.back().interrupts && prompts.back().box == w &&
                                 !prompts.back().userHasIt);
        if (!typedAhead && !(prompts.empty() && !held.empty())) return false;
        held.push_back(HeldKey::Composed(e->commitString(), typedAhead, typedAhead ? w : nullptr));
        return true;
    }

    void noteSeen(Level& p) {
        if (p.seen || !p.painted || !p.window) return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || focus != p.window->windowHandle()) return;
        p.seen = true;
        p.seenAt = InputClockNow();
    }

    // Where a press goes that no prompt takes.
    enum class Target { Window, Dropped, None };
    Target pressTarget(QWindow* aimed, QWindow*& target) {
        target = aimed;
        if (aimed && aimed->isVisible() && QGuiApplication::focusWindow() && !IsDisabledFormWindow(aimed))
            return Target::Window;
        // A window has just gone, or opened another, and the window system
        // has not yet handed the keyboard on: the key is the window's that
        // has it now. That is the focus window, unless it is gone or takes
        // no input, else the program's active window, which is then made
        // the focus window at once.
        QWindow* focus = QGuiApplication::focusWindow();
        if (focus && !focus->isVisible()) focus = nullptr;
        Form* active = OpeningForm();
        QWindow* activeWindow = active && active->Enabled() ? active->widget()->windowHandle() : nullptr;
        target = focus;
        if (focus && (!activeWindow || focus == activeWindow || !IsDisabledFormWindow(focus))) return Target::Window;
        if (!activeWindow) return Target::None;
        // The key is aimed at a disabled window, or the keyboard is at one,
        // while a window it opened is up: a new one gets the keys typed
        // after the command, one the user no longer sees comes back first.
        const bool atOpener = (aimed && IsDisabledFormWindow(aimed)) || (focus && IsDisabledFormWindow(focus));
        if (atOpener && outOfSight(activeWindow)) {
            bringBackChild(true);
            return Target::Dropped;
        }
        qtinternals::ActivateWindowNow(activeWindow);
        target = activeWindow;
        return Target::Window;
    }

    // A window the user cannot see now: minimised, asked back and not yet
    // active again, or on screen before and no longer active.
    bool outOfSight(QWindow* w) const {
        QWidget* top = TopLevelWidgetOf(w);
        return (top && top->isMinimized()) || awaited(w) || contains(seen_, w);
    }

    // The program's active window, opened by the disabled window the user
    // turned to, is brought back; it takes keys again once the window
    // system has made it active.
    void bringBackChild(bool keyDropped) {
        Form* child = OpeningForm();
        QWindow* w = child && child->Enabled() && child->hasWidget() ? child->widget()->windowHandle() : nullptr;
        // A click on the window behind a new child needs nothing more than
        // the activation the window asks for (Form::widgetActivated).
        if (!w || awaited(w) || (!keyDropped && !outOfSight(w))) return;
        remove(seen_, w);
        awaiting_.push_back({w});
        if (keyDropped) Bell();
        const quint64 id = child->InstanceId();
        QTimer::singleShot(0, QCoreApplication::instance(), [id] {
            if (Form* f = OpeningForm(); f && f->InstanceId() == id) BringBack(*f);
        });
    }

    bool awaited(const QWindow* w) const {
        return std::any_of(awaiting_.begin(), awaiting_.end(), [w](const Awaited& a) { return a.window == w; });
    }
    void forgetAwaited(const QWindow* w) {
        awaiting_.erase(std::remove_if(awaiting_.begin(), awaiting_.end(),
                                       [w](const Awaited& a) { return !a.window || a.window == w; }),
                        awaiting_.end());
    }

    // The held keys and composed texts typed after the key that opened a
    // prompt, while that key was being handled: the rest of the keys being
    // given back, the keys still waiting for the prompt around it, and keys
    // queued for the focus after an earlier prompt closed. A prompt that
    // interrupts typing holds them for its text box (keys held for other
    // boxes keep theirs); one the user asked for gets them once it is on
    // screen, as if they had never been held.
    void takeKeysTypedAfterTheOpener(Level& p) {
        std::deque<HeldKey> after, stay;
        for (HeldKey& h : held) {
            if (delivering_ || !h.typedAhead) after.push_back(std::move(h));
            else stay.push_back(std::move(h));
        }
        if (flushingLevel_ >= 0 && flushingLevel_ + 1 == int(prompts.size())) {
            std::deque<HeldKey>& rest = prompts[std::size_t(flushingLevel_)].waiting;
            for (HeldKey& h : rest) after.push_back(std::move(h));
            rest.clear();
        }
        held = std::move(stay);
        for (HeldKey& h : after) {
            if (p.interrupts) {
                if (!h.typedAhead || h.box == replayBox_) {
                    h.typedAhead = true;
                    h.box = p.box;
                }
                held.push_back(std::move(h));
            } else {
                h.typedAhead = false;
                h.box = nullptr;
                p.waiting.push_back(std::move(h));
            }
        }
    }

    // Gives the held keys on, once no prompt is open and no handler runs.
    void deliver() {
        if (delivering_) return;
        delivering_ = true;
        bool dropped = false;
        while (!held.empty() && prompts.empty() && EventScope::depth() == 0) {
            HeldKey h = held.front();
            QWindow* aimed = nullptr;
            if (h.isKey() && h.follower) {
                // A release or a repeat goes with its press, wherever that went.
            } else if (h.typedAhead) {
                if (!h.box || h.box != replayBox_) {
                    // The first key of a run typed into this box: the box
                    // takes the focus back, unless it can take no keys.
                    if (!canTakeKeys(h.box)) {
                        dropped = dropRun(h.box.data()) || dropped;
                        continue;
                    }
                    replayBox_ = h.box;
                    QWindow* w = h.box->window()->windowHandle();
                    if (QGuiApplication::focusWindow() != w) qtinternals::ActivateWindowNow(w);
                    if (h.box->window()->focusWidget() != h.box) h.box->setFocus(Qt::OtherFocusReason);
                }
                // The keys after the first go wherever the keys before them
                // moved the focus in that window.
                aimed = replayBox_->window()->windowHandle();
            } else {
                replayBox_ = nullptr;
            }
            held.pop_front();
            if (!giveHeld(h, aimed)) {
                // No window has the keyboard yet: the keys wait for one.
                held.push_front(h);
                retryLater();
                break;
            }
        }
        replayBox_ = nullptr;
        if (dropped) Bell();
        delivering_ = false;
        scheduleRest();
    }

    // The held keys of the run at the front, typed into `box`, which can
    // take no keys: they are nobody's. True when a press was among them.
    bool dropRun(const QWidget* box) {
        bool press = false;
        while (!held.empty() && held.front().typedAhead && held.front().box.data() == box) {
            const HeldKey& h = held.front();
            if (h.isKey() && !h.follower && h.key.press()) {
                owners_[keyId(h.key)] = nullptr;
                press = true;
            }
            press = press || !h.isKey();
            held.pop_front();
        }
        return press;
    }

    // Gives one held or waiting key on, aimed at `aimed` (null: wherever
    // the focus is). False when no window has the keyboard yet.
    bool giveHeld(const HeldKey& h, QWindow* aimed) {
        if (h.isKey()) {
            RawKey k = h.key;
            k.window = aimed;
            return route(k, true, h.follower);
        }
        QWindow* target = aimed;
        if (!target && prompts.empty() && pressTarget(nullptr, target) == Target::None) return false;
        QWidget* to = target ? focusWidgetOf(target) : nullptr;
        if (!to) return true;
        QInputMethodEvent text;
        text.setCommitString(h.composed);
        givingComposed_ = true;
        QCoreApplication::sendEvent(to, &text);
        givingComposed_ = false;
        return true;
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
    bool givingComposed_ = false;
    int flushingLevel_ = -1;          // the prompt whose waiting keys are being given on
    bool replayingKey_ = false;       // a held key goes through the input method
    QPointer<QWidget> replayBox_;     // the text box of the run of held keys being given back
    bool hadPress_ = false;
    ulong lastPress_ = 0;
    // The text box the last key was typed into (none after a command key
    // or a click), and when.
    QPointer<QWidget> typingBox_;
    ulong typingAt_ = 0;
    bool typedBefore_ = false;
    bool typingKeyRunning_ = false;
    std::map<quint64, QPointer<QWindow>> owners_;  // the window each key down went down in
    // When each key last went up, and the window it had gone down in.
    struct LastUp {
        ulong at = 0;
        QPointer<QWindow> window;
        bool hadWindow = false;
    };
    std::map<quint64, LastUp> lastUp_;
    // The key event that came from the window system last.
    struct Arrival {
        quint64 id = 0;
        QEvent::Type type = QEvent::None;
        ulong at = 0;
        bool valid = false;
    };
    Arrival lastArrival_;
    // Windows the window system has made active since they were shown, and
    // windows asked back on screen that the user has not seen again yet.
    std::vector<QPointer<QWindow>> seen_;
    struct Awaited {
        QPointer<QWindow> window;
        bool active = false;  // the window system has made it active again
        ulong activeAt = 0;
    };
    std::vector<Awaited> awaiting_;
};

KeyRouter& router() {
    static KeyRouter* r = new KeyRouter;
    return *r;
}

}  // namespace

unsigned long InputClockNow() { return qtinternals::InputClockNow(); }

PromptKeyGuard::PromptKeyGuard() {
    KeyRouter& r = router();
    r.install();
    r.openPrompt();
}

PromptKeyGuard::~PromptKeyGuard() { router().closePrompt(); }

UserCommand::UserCommand() { ++g_commands; }
UserCommand::~UserCommand() { --g_commands; }

bool ClaimPromptGuard() {
    KeyRouter& r = router();
    if (r.prompts.empty() || r.prompts.back().claimed) return false;
    r.prompts.back().claimed = true;
    return true;
}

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

void InstallKeyRouter() {
    router().install();
    InstallKeyCommands();
}

}  // namespace platform
