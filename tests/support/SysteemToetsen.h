#pragma once
// Keys put in the window system's queue, as the window system hands them to
// the program: handled once pending events run, behind every key queued
// before them, with the time stamp given (0: now).
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <thread>

#include "platform/prompts/QtInternals.h"

namespace testsupport {

inline void WachtrijToets(QWindow* venster, QEvent::Type soort, int toets, Qt::KeyboardModifiers mods,
                          const QString& tekst, ulong tijd = 0, bool herhaald = false, quint32 scanCode = 0) {
    platform::qtinternals::RawKey k;
    k.window = venster;
    k.timestamp = tijd;
    k.type = soort;
    k.key = toets;
    k.modifiers = mods;
    k.text = tekst;
    k.autoRepeat = herhaald;
    k.nativeScanCode = scanCode;
    platform::qtinternals::QueueKey(k);
}

// A key going down and up again.
inline void WachtrijDrukLos(QWindow* venster, int toets, Qt::KeyboardModifiers mods, const QString& tekst,
                            ulong tijd = 0, ulong losNa = 0) {
    WachtrijToets(venster, QEvent::KeyPress, toets, mods, tekst, tijd);
    WachtrijToets(venster, QEvent::KeyRelease, toets, mods, tekst, tijd ? tijd + losNa : 0);
}

// A small letter's key ("a" to "z"), going down at `tijd` and up `losNa`
// ms later; Alt or Ctrl with it make a chord.
inline void WachtrijLetter(QWindow* venster, QChar letter, Qt::KeyboardModifiers mods = Qt::NoModifier,
                           ulong tijd = 0, ulong losNa = 0) {
    WachtrijDrukLos(venster, Qt::Key_A + (letter.unicode() - 'a'), mods, QString(letter), tijd, losNa);
}

// A click of the left button at `plek` (in the window, pixels), pressed at
// `tijd` and released 50 ms later, put in the same queue as the keys: it
// comes behind every key queued before it, as a click through the window
// system does. Qt queues input only when it is handed in from another
// thread (from its own thread it handles a click at once, past the
// queue), so a thread of its own hands it in; it returns once the click
// has been handled.
inline void WachtrijKlik(QWindow* venster, QPoint plek, ulong tijd) {
    const QPointF scherm = venster->mapToGlobal(QPointF(plek));
    std::atomic<bool> klaar = false;
    std::thread hand([&] {
        qt_handleMouseEvent(venster, plek, scherm, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, int(tijd));
        qt_handleMouseEvent(venster, plek, scherm, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, int(tijd + 50));
        klaar = true;
    });
    while (!klaar) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    hand.join();
}

}  // namespace testsupport
