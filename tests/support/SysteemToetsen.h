#pragma once
// Keys put in the window system's queue, as the window system hands them to
// the program: handled once pending events run, behind every key queued
// before them, with the time stamp given (0: now).
#include <QString>
#include <QWindow>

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
// system does (QTest's own clicks are handled at once, past the queue).
inline void WachtrijKlik(QWindow* venster, QPoint plek, ulong tijd) {
    platform::qtinternals::QueueClick(venster, QPointF(plek), tijd);
}

}  // namespace testsupport
