/*
 * Runs an Xvfb server with openbox on it and drives them through the xdotool and xprop tools.
 * Start launches Xvfb, reads the display number it picked, then starts openbox, trying up to
 * twice, until xprop sees it on the root window. Every process begun is kept in processen_ and
 * stopped in reverse order by the destructor. Omgeving adds DISPLAY to the environment of each
 * later process and each tool run, and xdotool and vraag each run one tool and wait for it. Start
 * must have succeeded before the key and window methods are used, as they rely on display_.
 */
#include "support/EchteX.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

namespace {
// The tools this needs; OntbrekendeProgrammas looks each up on the PATH.
const QStringList kProgrammas = {"Xvfb", "openbox", "xdotool", "xprop"};
}

EchteX::~EchteX() {
    // The window manager and the children first, the server last.
    for (auto it = processen_.rbegin(); it != processen_.rend(); ++it) {
        QProcess& p = **it;
        if (p.state() == QProcess::NotRunning) continue;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }
}

QStringList EchteX::OntbrekendeProgrammas() {
    QStringList weg;
    for (const QString& p : kProgrammas)
        if (QStandardPaths::findExecutable(p).isEmpty()) weg << p;
    return weg;
}

QProcess* EchteX::begin(const QString& programma, const QStringList& args, QProcess::ProcessChannelMode kanalen) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(kanalen);
    // Xvfb itself begins with display_ still empty and so keeps the parent's environment.
    if (!display_.isEmpty()) p->setProcessEnvironment(Omgeving());
    p->start(programma, args);
    processen_.push_back(std::move(p));
    return processen_.back().get();
}

bool EchteX::Start(QString* fout) {
    // Xvfb writes the number of the display it found free to the given
    // descriptor once it accepts connections.
    QProcess* x = begin("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                        QProcess::SeparateChannels);
    QElapsedTimer klok;
    klok.start();
    QByteArray uit;
    // Reads until a whole line came, 15 s passed or Xvfb ended, polling every 200 ms.
    while (!uit.contains('\n') && klok.elapsed() < 15000 && x->state() != QProcess::NotRunning) {
        x->waitForReadyRead(200);
        uit += x->readAllStandardOutput();
    }
    bool ok = false;
    // Output "99\n" trims to 99 and gives display ":99"; no number gives the output and error text
    // as the reason.
    const int nummer = uit.trimmed().toInt(&ok);
    if (!ok) {
        *fout = "Xvfb gave no display: " + QString::fromLocal8Bit(uit + x->readAllStandardError());
        return false;
    }
    display_ = QStringLiteral(":%1").arg(nummer);
    // The window manager is there once it has named itself on the root
    // window. On a busy machine (the whole suite at once) one that has not
    // done so in 15 s is stopped and started once more.
    QString waarom;
    // Each attempt's openbox stays in processen_ even after it is killed.
    for (int poging = 1; poging <= 2; ++poging) {
        QProcess* wm = begin("openbox", {"--sm-disable"}, QProcess::MergedChannels);
        klok.restart();
        while (klok.elapsed() < 15000 && wm->state() != QProcess::NotRunning) {
            QProcess prop;
            prop.setProcessEnvironment(Omgeving());
            prop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            prop.waitForFinished(5000);
            // The property shows a window id only once the window manager has set it.
            if (prop.readAllStandardOutput().contains("window id")) return true;
            QThread::msleep(50);
        }
        waarom += QStringLiteral(" attempt %1: %2 %3;")
                      .arg(poging)
                      .arg(wm->state() == QProcess::NotRunning ? "it ended" : "not there after 15 s")
                      .arg(QString::fromLocal8Bit(wm->readAll()).trimmed());
        // Killed before the second attempt, so that attempt starts without the first openbox.
        wm->kill();
        wm->waitForFinished(3000);
    }
    *fout = "openbox did not start:" + waarom;
    return false;
}

QProcessEnvironment EchteX::Omgeving() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.remove("WAYLAND_DISPLAY");
    return env;
}

bool EchteX::xdotool(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(Omgeving());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("xdotool", args);
    // 60 s leaves room for long text typed with a delay per key; a tool still running then is
    // killed and counts as failed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(3000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList EchteX::toetsNamen(const QString& tekst) {
    // Every character by the name of its key, so that a newline is Enter.
    QStringList namen;
    // Characters not listed go as themselves, which xdotool takes as key names for letters and
    // digits.
    for (QChar c : tekst) {
        switch (c.unicode()) {
        case '\n': namen << "Return"; break;
        case '+': namen << "plus"; break;
        case '-': namen << "minus"; break;
        case '!': namen << "exclam"; break;
        case '=': namen << "equal"; break;
        case ' ': namen << "space"; break;
        default: namen << QString(c); break;
        }
    }
    return namen;
}

bool EchteX::Typ(const QString& tekst, int msPerToets) {
    return xdotool(QStringList{"key", "--delay", QString::number(msPerToets)} + toetsNamen(tekst));
}

bool EchteX::Toets(const QString& naam) { return xdotool({"key", "--", naam}); }

bool EchteX::Klik(const QString& venster, int x, int y) {
    return xdotool({"mousemove", "--window", venster, "--sync", QString::number(x), QString::number(y), "click", "1"});
}

bool EchteX::Klik(int x, int y) {
    return xdotool({"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
}

bool EchteX::Houd(const QString& naam, int ms) {
    if (!xdotool({"keydown", "--", naam})) return false;
    QThread::msleep(ms);
    return xdotool({"keyup", "--", naam});
}

bool EchteX::NaCommando(const QString& commando, int msNa, const QString& tekst, int msPerToets) {
    return NaCommando(commando, msNa, toetsNamen(tekst), msPerToets);
}

bool EchteX::NaCommando(const QString& commando, int msNa, const QStringList& toetsen, int msPerToets) {
    // One xdotool run of chained commands: the chord, xdotool's own sleep,
    // the keys.
    QStringList args = {"key", "--delay", "0", "--", commando};
    // xdotool sleeps in seconds, so 250 ms becomes "0.250"; a zero or negative msNa adds no sleep.
    if (msNa > 0) args << "sleep" << QString::number(msNa / 1000.0, 'f', 3);
    if (!toetsen.isEmpty()) args << "key" << "--delay" << QString::number(msPerToets) << toetsen;
    return xdotool(args);
}

bool EchteX::Minimaliseer(const QString& venster) { return xdotool({"windowminimize", venster}); }

bool EchteX::Geminimaliseerd(const QString& venster) {
    // A failed xprop gives "", so a window it cannot read counts as not minimised.
    return vraag("xprop", {"-id", venster, "_NET_WM_STATE"}).contains("_NET_WM_STATE_HIDDEN");
}

QString EchteX::ActiefVenster() { return vraag("xdotool", {"getactivewindow"}).trimmed(); }

QString EchteX::vraag(const QString& programma, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(Omgeving());
    p.start(programma, args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(3000);
        return QString();
    }
    // A nonzero exit gives "" even when the tool wrote output.
    return p.exitCode() == 0 ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

QList<int> EchteX::TestTalen() {
    // Any other value, unset included, runs both languages.
    const QString taal = qEnvironmentVariable("TEST_TAAL");
    if (taal == QLatin1String("nl")) return {10};
    if (taal == QLatin1String("en")) return {11};
    return {10, 11};
}

}  // namespace testsupport
