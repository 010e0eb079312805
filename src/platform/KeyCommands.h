#pragma once
// Commands given by keys, the same in every window and dialog.
//
// A command acts the moment its key is handled, never after a timer: a
// button's access key (Alt with its underlined letter), a question's own
// letter (J/N, Y/N), and Space on a button click it there and then. Qt
// itself clicks an access key or a question's letter only after a pressed
// look of 100 ms, in which keys typed on would still act in the window the
// command leaves; and Space clicks when it is released. So the keys typed
// after a command always find the window or box it opened, or the window
// it gave the focus back to.
//
// An Alt chord (Alt with a character) is a command, never text. One that
// no access key took reaches the window's own key handlers (KeyDown, so
// Alt+V in the main window works) and types nothing; when nothing used it,
// it rings. In the dialogs' own boxes, which have no such handlers, it
// rings and types nothing.

class QKeyEvent;
class QWidget;

namespace platform {

// Puts the rules in place; InstallKeyRouter does it for the program and
// the window tests.
void InstallKeyCommands();

// Alt with a character, and no Ctrl or Meta.
bool IsAltChord(const QKeyEvent* e);

// Space on a button clicks it now, once however long it is held: true when
// the key was that and is used up. A program control's key routing calls
// it after the control's own key handlers have seen the key.
bool ClickOnSpace(QWidget* w, const QKeyEvent* e);

}  // namespace platform
