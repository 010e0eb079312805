#pragma once
// For the layer's own control widgets only; no window uses it.

namespace platform {

class Control;
class Form;

// Marks a control as driven by a key for as long as the guard lives (the
// widget's own handling of that key, an arrow in a list, on a scroll bar
// or in a grid): the handlers that key runs can not move the focus away
// from it (Form::KeyDrivenControl).
class KeyDrive {
public:
    explicit KeyDrive(Control* c);
    ~KeyDrive();
    KeyDrive(const KeyDrive&) = delete;
    KeyDrive& operator=(const KeyDrive&) = delete;

private:
    Form* form_;
    Control* previous_;
};

}  // namespace platform
