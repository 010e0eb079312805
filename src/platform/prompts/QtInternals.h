#pragma once
// The one place where the forms layer reaches into Qt below its public
// API: the window system's stream of key events, Qt's own handling of
// one such event, and the blocking of windows by a modal one.
//
// Written against Qt 6.4 (6.4.2). These interfaces are Qt's private and
// platform ones and may change from one Qt version to the next without
// notice. The adapter is a library of its own, the only target that links
// Qt's private modules, and configuring checks the Qt version
// (prompts/CMakeLists.txt): after a Qt upgrade, check this file first (it
// compiles against the new headers, and the key tests in tests/platform and
// tests/results pass).

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWindow>

namespace platform::qtinternals {

// A key event as the window system hands it to Qt.
struct RawKey {
    QPointer<QWindow> window;  // where the window system aimed it
    unsigned long timestamp = 0;
    QEvent::Type type = QEvent::KeyPress;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeScanCode = 0, nativeVirtualKey = 0, nativeModifiers = 0;
    QString text;
    bool autoRepeat = false;
    ushort count = 1;
    bool press() const { return type == QEvent::KeyPress; }
};

// Sees the window system's input before Qt handles it.
class InputHook {
public:
    virtual ~InputHook() = default;
    // A key. True takes it out of the stream; false lets Qt handle it,
    // aimed at key.window (which the hook may change).
    virtual bool windowSystemKey(RawKey& key) = 0;
    // Any other input of the user (mouse, wheel, touch), before Qt has it;
    // buttonPress for a mouse button going down, in `window`.
    virtual void windowSystemInput(bool buttonPress, QWindow* window) = 0;
    // The window system made `window` the active window (the user's click,
    // the window manager's choice), before Qt has it; never for the
    // program's own ActivateWindowNow.
    virtual void windowSystemActivated(QWindow* window) = 0;
};

// Puts the hook in place (once; later calls change nothing).
void InstallInputHook(InputHook* hook);

// Has Qt handle a key as if the window system had just sent it to
// `target`: shortcuts, the window's key handling and the focus widget all
// see it. Returns once it has been handled.
void DeliverKey(const RawKey& key, QWindow* target);

// True when a modal window keeps input from `window` (or it is null).
bool IsWindowBlocked(QWindow* window);

// Makes `window` the focus window now, without waiting for the window
// system.
void ActivateWindowNow(QWindow* window);

// Hands a key to the platform's input method (dead keys, compose
// sequences), as the window system's reader does before it queues a key:
// true when the input method took it (it composes, or it sent the text it
// composed to the focus object). The program calls it for keys it held
// back while the focus was on a control that takes no text.
bool InputMethodTakes(const RawKey& key);

// Now, on the clock the window system stamps its key events with.
unsigned long InputClockNow();

// Gives the window system's keyboard to `to` now, when `from` has it and is
// about to go: under X the server drops the keys typed while no window has
// the keyboard, and the window manager hands it on only once `from` has
// gone. Elsewhere the window system hands it on itself, and this does
// nothing.
void GiveKeyboard(QWindow* from, QWindow* to);

// Puts a key at the end of the window system's queue, as the window system
// hands one to Qt: it is handled once pending events run, after every key
// queued before it. key.window null aims it at the focus window. For tests
// that type with stamped times.
void QueueKey(const RawKey& key);
// The same for a click of the left mouse button at `local` in `window`,
// released 50 ms after it went down.
void QueueClick(QWindow* window, const QPointF& local, unsigned long timestamp);

}  // namespace platform::qtinternals
