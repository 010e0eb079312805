/*
 * Runs the program under test as a child copy of the test binary on a real display and talks to it
 * in lines of text. The child prints status lines such as READY, SHOWN, BOX and DIALOG to stdout
 * and reads commands from stdin until END. EchtKind, the parent side, starts the same executable
 * with ChildArguments(slot) and splits the merged output into lines in Lees. WachtOp and Vraag
 * search those lines behind a read cursor, so each line can match at most once. VensterMelder runs
 * in the child as an event filter that reports forms becoming active and dialogs appearing.
 */
#include "support/EchtKind.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "main/frmVeldom01.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/PrintDialog.h"
#include "shared/PdfMap.h"
#include "support/ChildMain.h"
#include "support/EchteX.h"

namespace testsupport {

// Flushes after each line so the parent sees it while the child keeps running, instead of after
// the buffer fills.
void Zeg(const QString& regel) {
    std::fputs(qPrintable(regel + "\n"), stdout);
    std::fflush(stdout);
}

// Returns an empty string for any other window, which makes VensterMelder ignore it.
QString DialoogSoort(const QObject* o) {
    if (qobject_cast<const QMessageBox*>(o)) return QStringLiteral("box");
    if (qobject_cast<const QFileDialog*>(o)) return QStringLiteral("file");
    if (dynamic_cast<const platform::PrintDialogWindow*>(o)) return QStringLiteral("print");
    return QString();
}

// Always returns false, so every event still reaches its normal handler. SHOWN names the active
// form when its own widget is activated. Dialogs report ACTIVE, then BOX with the first text line
// and GONE for message boxes, or DIALOG and CLOSED for the other kinds.
bool VensterMelder::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        if (platform::Form* f = platform::ActiveForm(); f && f->hasWidget() && f->widget() == o)
            Zeg("SHOWN " + f->Name());
    const QString soort = o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() ? DialoogSoort(o) : QString();
    if (soort.isEmpty()) return false;
    if (e->type() == QEvent::WindowActivate) Zeg("ACTIVE " + soort);
    if (auto* box = qobject_cast<QMessageBox*>(o)) {
        if (e->type() == QEvent::Show) Zeg("BOX " + box->text().section('\n', 0, 0));
        if (e->type() == QEvent::Hide) Zeg("GONE");
        return false;
    }
    if (e->type() == QEvent::Show) Zeg("DIALOG " + soort);
    if (e->type() == QEvent::Hide) Zeg("CLOSED " + soort);
    return false;
}

// Shows the main form, clicks Start and waits up to 10 s for its window to take focus. READY then
// tells the parent that commands may follow.
void StartProgrammaMetSet() {
    KoppelPdfMap();
    frmVeldom01Form& h = frmVeldom01();
    h.Show();
    h.cmdStart.Click();
    platform::DoEvents();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == h.widget()->windowHandle(), 10000);
    Zeg("READY");
}

// Reads stdin through a socket notifier so that the event loop keeps running, and keeps partial
// lines until their newline arrives. END or end of input stops the wait, which lasts at most 120
// s.
void LuisterTotEinde(const std::function<void(const QString&)>& opdracht) {
    bool einde = false;
    QByteArray binnen;
    QSocketNotifier invoer(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&invoer, &QSocketNotifier::activated, [&] {
        char c[256];
        const ssize_t n = ::read(STDIN_FILENO, c, sizeof c);
        // At end of input or on a read error the notifier is switched off so that it stops firing.
        if (n <= 0) {
            einde = true;
            invoer.setEnabled(false);
            return;
        }
        binnen += QByteArray(c, int(n));
        int eind;
        while ((eind = binnen.indexOf('\n')) >= 0) {
            const QString regel = QString::fromUtf8(binnen.left(eind));
            binnen.remove(0, eind + 1);
            if (regel == QLatin1String("END"))
                einde = true;
            else if (opdracht)
                opdracht(regel);
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(einde, 120000);
}

// The extra variables are inserted last and override the inherited ones. Channels are merged, so
// stderr text also appears among the lines.
EchtKind::EchtKind(EchteX& x, const QString& slot, const QProcessEnvironment& extra) {
    QProcessEnvironment env = x.Omgeving();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert(extra);
    p_.setProcessEnvironment(env);
    p_.setProcessChannelMode(QProcess::MergedChannels);
    p_.start(QCoreApplication::applicationFilePath(), ChildArguments(slot));
}

// A child still running is killed and given up to 3 s to finish.
EchtKind::~EchtKind() {
    if (p_.state() != QProcess::NotRunning) {
        p_.kill();
        p_.waitForFinished(3000);
    }
}

// Resumes from gelezen_, so lines consumed by earlier calls never match again. Lines after the
// match are left for the next call. It polls every 50 ms and returns false on timeout or when the
// child has exited.
bool EchtKind::WachtOp(const QString& begin, int ms) {
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        while (gelezen_ < regels_.size()) {
            const QString& regel = regels_.at(gelezen_++);
            if (regel.startsWith(begin)) {
                laatste_ = regel;
                return true;
            }
        }
        if (klok.elapsed() > ms || p_.state() == QProcess::NotRunning) return false;
        p_.waitForReadyRead(50);
        Lees();
    }
}

void EchtKind::Schrijf(const QByteArray& regel) { p_.write(regel + "\n"); }

// The answer must start with the command's first word and a space; for example, "POS x" waits for
// a "POS ..." line and returns the text after "POS ".
QString EchtKind::Vraag(const QString& vraag) {
    const QString woord = vraag.section(' ', 0, 0) + ' ';
    Schrijf(vraag.toUtf8());
    if (!WachtOp(woord, 5000)) return QStringLiteral("<no answer>");
    return laatste_.mid(woord.size());
}

// Reads once more after waiting so that output printed just before exit is kept.
bool EchtKind::Einde(int ms) {
    const bool klaar = p_.waitForFinished(ms);
    Lees();
    return klaar;
}

// Counts every line received, including those WachtOp has already passed.
int EchtKind::Aantal(const QString& begin) {
    Lees();
    int n = 0;
    for (const QString& r : regels_) n += r.startsWith(begin);
    return n;
}

QString EchtKind::Uitvoer() {
    Lees();
    return regels_.join("\n");
}

bool EchtKind::GoedGeeindigd() const { return p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0; }

void EchtKind::Lees() {
    buffer_ += p_.readAll();
    int eind;
    while ((eind = buffer_.indexOf('\n')) >= 0) {
        regels_ << QString::fromUtf8(buffer_.left(eind));
        buffer_.remove(0, eind + 1);
    }
}

}  // namespace testsupport
