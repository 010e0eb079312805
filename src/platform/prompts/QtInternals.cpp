#include "platform/prompts/QtInternals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <ctime>

#include <xcb/xcb.h>

namespace platform::qtinternals {

namespace {

using KeyEvent = QWindowSystemInterfacePrivate::KeyEvent;

RawKey rawKeyOf(const KeyEvent* k) {
    RawKey r;
    r.window = k->window;
    r.timestamp = k->timestamp;
    r.type = k->keyType;
    r.key = k->key;
    r.modifiers = k->modifiers;
    r.nativeScanCode = k->nativeScanCode;
    r.nativeVirtualKey = k->nativeVirtualKey;
    r.nativeModifiers = k->nativeModifiers;
    r.text = k->unicode;
    r.autoRepeat = k->repeat;
    r.count = k->repeatCount;
    return r;
}

// A window of the program's that the window system knows by this id.
bool knownWindow(WId id) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [id](QWindow* w) { return w->handle() && w->winId() == id; });
}

// Under X, the server sends a key to the window that has the keyboard when
// the key goes down or up. When that window was a box the key before
// closed (a question answered, a dialog accepted), and the program has
// already thrown it away, Qt's X plugin no longer knows the window and
// drops the key: the keys typed on at once after the answer would be lost.
// Such a key is handed on as one for the program's focus window, and the
// key rules decide where it goes.
class OrphanKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(e);
        if (knownWindow(key->event)) return false;
        QWindow* to = QGuiApplication::focusWindow();
        if (!to || !to->handle()) {
            to = nullptr;
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->isVisible() && w->handle()) to = w;
        }
        if (to) key->event = xcb_window_t(to->winId());
        return false;
    }
};

class Handler : public QWindowSystemEventHandler {
public:
    explicit Handler(InputHook* hook) : hook_(hook) {}
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* e) override {
        if (e->type == QWindowSystemInterfacePrivate::Key) {
            auto* k = static_cast<KeyEvent*>(e);
            RawKey raw = rawKeyOf(k);
            if (hook_->windowSystemKey(raw)) return true;
            k->window = raw.window;
        } else if (e->type & QWindowSystemInterfacePrivate::UserInputEvent) {
            auto* m = e->type == QWindowSystemInterfacePrivate::Mouse
                          ? static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(e)
                          : nullptr;
            hook_->windowSystemInput(m && m->buttonType == QEvent::MouseButtonPress, m ? m->window.data() : nullptr);
        } else if (e->type == QWindowSystemInterfacePrivate::ActivatedWindow) {
            hook_->windowSystemActivated(static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(e)->activated);
        }
        return QWindowSystemEventHandler::sendEvent(e);
    }

private:
    InputHook* hook_;
};

}  // namespace

void InstallInputHook(InputHook* hook) {
    static Handler* installed = nullptr;
    if (installed || !hook) return;
    installed = new Handler(hook);
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(installed);
    static OrphanKeys* orphans = nullptr;
    if (!orphans && QGuiApplication::platformName() == QLatin1String("xcb")) {
        orphans = new OrphanKeys;
        QCoreApplication::instance()->installNativeEventFilter(orphans);
    }
}

void DeliverKey(const RawKey& k, QWindow* target) {
    KeyEvent ev(target, k.timestamp, k.type, k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey,
                k.nativeModifiers, k.text, k.autoRepeat, k.count);
    QGuiApplicationPrivate::processWindowSystemEvent(&ev);
}

bool IsWindowBlocked(QWindow* window) {
    QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
    return !window || (app && app->isWindowBlocked(window));
}

void ActivateWindowNow(QWindow* window) {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window, Qt::ActiveWindowFocusReason);
}

bool InputMethodTakes(const RawKey& k) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformInputContext* im = platform ? platform->inputContext() : nullptr;
    if (!im) return false;
    QKeyEvent e(k.type, k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey, k.nativeModifiers, k.text,
                k.autoRepeat, k.count);
    e.setTimestamp(k.timestamp);
    return im->filterEvent(&e);
}

void GiveKeyboard(QWindow* from, QWindow* window) {
    if (!from || QGuiApplication::focusWindow() != from || !window || !window->handle() ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPlatformNativeInterface* ni = QGuiApplication::platformNativeInterface();
    auto* connection = ni ? static_cast<xcb_connection_t*>(ni->nativeResourceForIntegration("connection")) : nullptr;
    if (!connection) return;
    // The time of the event being handled: the key that closes the box.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const auto time = xcb_timestamp_t(quintptr(ni->nativeResourceForScreen("apptime", screen)));
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), time);
    xcb_flush(connection);
}

unsigned long InputClockNow() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // X key events carry the X server's time.
        if (QPlatformNativeInterface* ni = QGuiApplication::platformNativeInterface())
            if (QScreen* s = QGuiApplication::primaryScreen())
                return ulong(quintptr(ni->nativeResourceForScreen("gettimestamp", s)));
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Compositors stamp with the monotonic clock, in milliseconds.
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return ulong(quint32(quint64(ts.tv_sec) * 1000 + quint64(ts.tv_nsec) / 1000000));
    }
    // Events made inside Qt are stamped from this timer.
    return ulong(QWindowSystemInterfacePrivate::eventTime.elapsed());
}

void QueueClick(QWindow* window, const QPointF& local, unsigned long timestamp) {
    const QPointF global = window->mapToGlobal(local);
    const ulong t = timestamp ? timestamp : InputClockNow();
    QWindowSystemInterface::handleMouseEvent(window, t, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, t + 50, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void QueueKey(const RawKey& k) {
    // Qt queues what the window system hands it unless told to deliver at
    // once, which the program never does.
    QWindowSystemInterface::handleExtendedKeyEvent(k.window, k.timestamp ? k.timestamp : InputClockNow(), k.type,
                                                   k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey,
                                                   k.nativeModifiers, k.text, k.autoRepeat, k.count);
}

}  // namespace platform::qtinternals
