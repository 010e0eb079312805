/*
 * Closes modal dialogs that stay open too long in tests. A 50 ms timer calls kijk, which tracks
 * each visible modal top-level dialog with the time it was first seen and closes at most one per
 * tick through sluit. sluit records the box, rejects it, and then either fails the running test or
 * writes a warning.
 */
#include "support/Waakhond.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace testsupport {

namespace {

// The running test function and its data row; "" between functions.
QString huidigeTest() {
    const char* functie = QTest::currentTestFunction();
    if (!functie) return QString();
    const char* rij = QTest::currentDataTag();
    // A data row is added in brackets: function "testFoo" with row "a" gives "testFoo(a)".
    return rij && *rij ? QStringLiteral("%1(%2)").arg(functie, rij) : QString::fromLatin1(functie);
}

// 5000 ms gives "5".
QString seconden(int ms) { return QString::number(ms / 1000.0); }

}  // namespace

struct Waakhond::Staat {
    struct Open {
        QPointer<QDialog> doos;
        QElapsedTimer sinds;
    };
    int grens = StandaardGrens;
    bool meldAanTest = true;
    QTimer klok;
    std::vector<Open> open;
    QList<GeslotenDoos> gesloten;
    QString test;          // the test function the boxes below belong to
    bool alGefaald = false;  // a box of that function stayed open

    void kijk() {
        const QString nu = huidigeTest();
        // A new test function or data row starts without the earlier failure, so its boxes get the
        // full bound again.
        if (nu != test) {
            test = nu;
            alGefaald = false;
        }
        // Entries whose dialog was deleted or hidden are dropped before new ones are added.
        std::erase_if(open, [](const Open& o) { return !o.doos || !o.doos->isVisible(); });
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible() || !d->isModal()) continue;
            if (std::none_of(open.begin(), open.end(), [d](const Open& o) { return o.doos == d; })) {
                open.push_back({d, {}});
                open.back().sinds.start();
            }
        }
        // Innermost first: closing an outer box first would leave the inner
        // one's loop running.
        for (auto o = open.rbegin(); o != open.rend(); ++o) {
            // Once this test has failed, any tracked box closes without waiting for the bound.
            if (!o->doos || (!alGefaald && o->sinds.elapsed() < grens)) continue;
            sluit(o->doos);
            return;  // its loop ends once this returns; look again at the next tick
        }
    }

    void sluit(QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        // Only a message box has a text; other dialogs are named by their title.
        const GeslotenDoos g{d->windowTitle(), box ? box->text() : QString(), test};
        gesloten << g;
        const QString naam = g.tekst.isEmpty() ? g.titel : g.tekst;
        const QString melding =
            alGefaald ? QStringLiteral("box '%1' (title '%2') closed as it came up: an earlier box of this test "
                                       "stayed open")
                            .arg(naam, g.titel)
                      : QStringLiteral("box '%1' still open after %2 s (title '%3')").arg(naam, seconden(grens), g.titel);
        alGefaald = true;
        d->done(QDialog::Rejected);
        // Outside a test function, or with reporting off, only a warning is written.
        if (meldAanTest && !test.isEmpty())
            QTest::qFail(qPrintable(melding), __FILE__, __LINE__);
        else
            qWarning().noquote() << "watchdog:" << melding;
    }
};

Waakhond::Waakhond(int grensMs) : s_(std::make_unique<Staat>()) {
    s_->grens = grensMs;
    s_->klok.setInterval(50);
    // The raw pointer stays valid for every tick, because the timer is part of Staat and is
    // destroyed with it.
    QObject::connect(&s_->klok, &QTimer::timeout, [s = s_.get()] { s->kijk(); });
    s_->klok.start();
}

Waakhond::~Waakhond() = default;

const QList<GeslotenDoos>& Waakhond::gesloten() const { return s_->gesloten; }

void Waakhond::setMeldAanTest(bool aan) { s_->meldAanTest = aan; }

}  // namespace testsupport
