#pragma once
// The dialogs of the prompts hand the keyboard back to the window behind
// them the moment before they go, so that a key typed on at once after the
// one that answered them reaches that window: under X the server drops the
// keys typed while no window has the keyboard, and the window manager
// hands it on only once the dialog has gone.

#include <QWidget>

namespace platform {

// Gives the keyboard to the window the dialog belongs to, when the dialog
// has it.
void HandKeyboardBack(QWidget& dialog);

template <class Dialog>
class PromptWindow : public Dialog {
public:
    using Dialog::Dialog;
    void setVisible(bool visible) override {
        if (!visible && this->isVisible()) HandKeyboardBack(*this);
        Dialog::setVisible(visible);
    }
};

}  // namespace platform
