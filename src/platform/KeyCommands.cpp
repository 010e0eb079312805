#include "platform/KeyCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

#include "platform/Control.h"
#include "platform/Form.h"

namespace platform {

namespace {

// Clicks a button now, as Qt's own access-key click does after its pressed
// look: a check box or an option button takes the focus first.
void clickNow(QAbstractButton* b) {
    if (b->isCheckable() && (b->focusPolicy() & Qt::ClickFocus)) b->setFocus(Qt::ShortcutFocusReason);
    b->click();
}

bool commandModifiers(const QKeyEvent* e) {
    return e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}

}  // namespace

// Sees every event before the widget it is meant for.
class KeyCommandRules : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Shortcut: return accessKey(w, static_cast<QShortcutEvent*>(e));
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (IsAltChord(k)) return altChord(w, k);
            // A program control hears its keys first (KeyDown, KeyPress);
            // the window clicks it after them (Form::routeKeyPress).
            if (!Control::keysRoutedBy(w) && ClickOnSpace(w, k)) return true;
            return questionLetter(w, k);
        }
        default: return false;
        }
    }

private:
    // A button's access key: Qt sends the button a shortcut event.
    static bool accessKey(QWidget* w, QShortcutEvent* e) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        // Two controls with one key: Qt moves the focus from one to the
        // other, and Space or Enter then chooses.
        if (!b || e->isAmbiguous()) return false;
        if (b->isEnabled()) clickNow(b);
        return true;
    }

    // A question's own letter, without Alt: the button whose access key it
    // is. The key reaches the message box once its focus button has left it.
    static bool questionLetter(QWidget* w, QKeyEvent* e) {
        if (!w->inherits("QMessageBox") || commandModifiers(e) || e->key() == 0) return false;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const QKeySequence key = b->shortcut();
            if (key.isEmpty() || key[0].key() != Qt::Key(e->key())) continue;
            if (b->isEnabled()) b->click();
            return true;
        }
        return false;
    }

    static bool altChord(QWidget* w, QKeyEvent* e) {
        Form* form = FormOf(w);
        // A disabled window takes no keys at all (its input blocker drops them).
        if (form && !form->Enabled()) return false;
        if (!form || !form->altChordDown(w, e)) Bell();
        return true;
    }
};

bool ClickOnSpace(QWidget* w, const QKeyEvent* e) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || e->key() != Qt::Key_Space || commandModifiers(e)) return false;
    // A held Space clicks once; its repeats and its release do nothing.
    if (!e->isAutoRepeat() && b->isEnabled()) b->click();
    return true;
}

bool IsAltChord(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return (m & Qt::AltModifier) && !(m & (Qt::ControlModifier | Qt::MetaModifier)) && !e->text().isEmpty() &&
           e->text().at(0).isPrint();
}

void InstallKeyCommands() {
    static KeyCommandRules* rules = nullptr;
    if (rules || !QCoreApplication::instance()) return;
    rules = new KeyCommandRules;
    QCoreApplication::instance()->installEventFilter(rules);
}

}  // namespace platform
