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

}  // namespace testsupport
