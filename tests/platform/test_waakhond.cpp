// The watchdog the key tests install (support/Waakhond.h): a box nobody
// answers is closed after its bound and named, a later box of the same
// test at once, a box answered in time is left alone. Here it warns
// instead of failing; each box it should close is closed after three
// seconds by the test itself, so that a broken watchdog fails these tests
// instead of hanging them.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "platform/App.h"
#include "platform/prompts/Prompt.h"
#include "support/Waakhond.h"

using namespace platform;

namespace {

constexpr int Grens = 300;

// Closes the box on top after `ms`, if it is still open then and the
// object still lives.
class SluitNa {
public:
    explicit SluitNa(int ms) {
        t_.setSingleShot(true);
        QObject::connect(&t_, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(QDialog::Rejected);
        });
        t_.start(ms);
    }

private:
    QTimer t_;
};

// A message box nobody answers; how long it stayed open (ms).
qint64 OnbeantwoordeDoos(const QString& tekst) {
    SluitNa noodrem(3000);
    QElapsedTimer t;
    t.start();
    MsgBox(tekst, vbYesNo | vbQuestion, "Vraag");
    return t.elapsed();
}

}  // namespace

class TestWaakhond : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetupApplication(*qApp); }

    void aBoxLeftOpenIsClosedAfterTheBoundAndNamed() {
        testsupport::Waakhond w(Grens);
        w.setMeldAanTest(false);
        QTest::ignoreMessage(QtWarningMsg, "watchdog: box 'Sure?' still open after 0.3 s (title 'Vraag')");
        const qint64 open = OnbeantwoordeDoos("Sure?");
        QVERIFY2(open >= Grens && open < 2000, qPrintable(QString::number(open)));
        QCOMPARE(w.gesloten().size(), 1);
        QCOMPARE(w.gesloten().first().titel, QStringLiteral("Vraag"));
        QCOMPARE(w.gesloten().first().tekst, QStringLiteral("Sure?"));
        QCOMPARE(w.gesloten().first().test, QStringLiteral("aBoxLeftOpenIsClosedAfterTheBoundAndNamed"));

        // The test has failed: the next box goes as soon as it is up.
        QTest::ignoreMessage(QtWarningMsg, "watchdog: box 'Again?' (title 'Vraag') closed as it came up: an "
                                           "earlier box of this test stayed open");
        QVERIFY(OnbeantwoordeDoos("Again?") < Grens);
        QCOMPARE(w.gesloten().size(), 2);
    }

    // A dialog has no text: its title names it.
    void aDialogIsNamedByItsTitle() {
        testsupport::Waakhond w(Grens);
        w.setMeldAanTest(false);
        QTest::ignoreMessage(QtWarningMsg, "watchdog: box 'Openen' still open after 0.3 s (title 'Openen')");
        SluitNa noodrem(3000);
        QCOMPARE(GetOpenFileName("Openen", QDir::tempPath(), "Tekst (*.txt)"), QString());
        QCOMPARE(w.gesloten().size(), 1);
        QCOMPARE(w.gesloten().first().tekst, QString());
    }

    void aBoxAnsweredInTimeIsLeftAlone() {
        testsupport::Waakhond w(Grens);
        w.setMeldAanTest(false);
        SluitNa antwoord(Grens / 3);
        MsgBox("Sure?", vbYesNo | vbQuestion);
        QTest::qWait(Grens + 100);
        QVERIFY(w.gesloten().isEmpty());
    }
};

QTEST_MAIN(TestWaakhond)
#include "test_waakhond.moc"
