#pragma once
// A real X server for tests that need real keys and a real window manager:
// Xvfb on a free display (it picks the number itself) with openbox on it,
// and keys typed through the XTest extension by xdotool, as a person types
// them. Every process it starts is stopped by its own id when the object
// goes, also when the test failed half-way.

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace testsupport {

class EchteX {
public:
    EchteX() = default;
    ~EchteX();
    EchteX(const EchteX&) = delete;
    EchteX& operator=(const EchteX&) = delete;

    // The tools that are missing on this machine (empty: all there).
    static QStringList OntbrekendeProgrammas();

    // Starts the server and the window manager; false with the reason.
    bool Start(QString* fout);
    QString Display() const { return display_; }

    // The environment a child needs to open its windows on this server.
    QProcessEnvironment Omgeving() const;

    // Types `tekst` (letters, digits, "+-!=", blanks and newlines for
    // Enter) into the window that has the keyboard, `msPerToets`
    // milliseconds from one key to the next. Returns once every key has
    // been sent.
    bool Typ(const QString& tekst, int msPerToets);
    // Presses one key by its X name ("Return", "y", "Escape").
    bool Toets(const QString& naam);
    // Clicks the left mouse button at a point of a window (its X id), in
    // pixels from its top left corner, wherever the window manager put it.
    bool Klik(const QString& venster, int x, int y);
    // Clicks the left mouse button at this point of the screen.
    bool Klik(int x, int y);
    // Holds a key down for `ms` milliseconds, as a finger does (the server
    // repeats it meanwhile, as for any held key), then lets it go.
    bool Houd(const QString& naam, int ms);
    // Presses `commando` (a key or a chord: "alt+o"), then `msNa`
    // milliseconds later the keys of `tekst` (as Typ types them, "\n" is
    // Enter), `msPerToets` apart: the fingers going on at once after a
    // command, sent as one run with no program start in between.
    bool NaCommando(const QString& commando, int msNa, const QString& tekst, int msPerToets);
    // The same with keys by their X names ("Escape", "alt+s").
    bool NaCommando(const QString& commando, int msNa, const QStringList& toetsen, int msPerToets);

    // Minimises a window (its X id), as its title bar's button does.
    bool Minimaliseer(const QString& venster);
    // Whether the window manager shows the window minimised.
    bool Geminimaliseerd(const QString& venster);
    // The X id of the window the window manager holds active, "" if none.
    QString ActiefVenster();

    // The languages a real-X test runs in, 10 (Dutch) and 11 (English):
    // TEST_TAAL=nl or en in the environment runs one, so that each
    // language is a test of its own in ctest; without it, both.
    static QList<int> TestTalen();

private:
    bool xdotool(const QStringList& args);
    // Runs a tool on this server; its standard output, "" when it failed.
    QString vraag(const QString& programma, const QStringList& args);
    static QStringList toetsNamen(const QString& tekst);
    QProcess* begin(const QString& programma, const QStringList& args, QProcess::ProcessChannelMode kanalen);

    std::vector<std::unique_ptr<QProcess>> processen_;
    QString display_;
};

}  // namespace testsupport
