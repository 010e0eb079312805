#pragma once
// The program in a child process on a real X server (EchteX), for tests
// that type with real keys: the parent starts the child and types with
// xdotool; the child runs the windows, tells on its standard output what
// comes up and goes, answers the parent's questions about what is on screen
// and ends when told to on its standard input.
//
// What the child says, one line each:
//   SHOWN <window>      a window of the program became the active window
//   BOX <first line>    a message box shows; GONE when it goes
//   ACTIVE box          a message box has the keyboard
//   DIALOG <kind>       the print dialog ("print") or a file dialog ("file")
//                       shows; CLOSED <kind> when it goes, ACTIVE <kind>
//                       when it has the keyboard

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

class EchteX;

// --- in the child ---

// One line to the parent.
void Zeg(const QString& regel);

// Tells the parent of windows, boxes and dialogs as above, while installed
// on the application.
class VensterMelder : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The kind of dialog a top-level widget is ("print", "file", "box"), ""
// for any other.
QString DialoogSoort(const QObject* o);

// Starts the program as its main() does (the PDF folder of the settings,
// the main window with its start-up), deals a set and says READY once the
// main window has the keyboard.
void StartProgrammaMetSet();

// Runs the events until the parent says END on the standard input; every
// other line it sends goes to `opdracht` as it comes.
void LuisterTotEinde(const std::function<void(const QString&)>& opdracht = {});

// --- in the parent ---

class EchtKind {
public:
    // Starts `slot` of this test program's child class on the server, with
    // `extra` added to the server's environment.
    EchtKind(EchteX& x, const QString& slot, const QProcessEnvironment& extra);
    ~EchtKind();
    EchtKind(const EchtKind&) = delete;
    EchtKind& operator=(const EchtKind&) = delete;

    // Waits for a line that starts with `begin`, from where the last wait
    // stopped reading; false after `ms`. The line is then Laatste().
    bool WachtOp(const QString& begin, int ms);
    QString Laatste() const { return laatste_; }
    void Schrijf(const QByteArray& regel);
    // Sends `vraag` and returns the rest of the first answer line that
    // starts with `vraag` (the question's word), "<no answer>" after 5 s.
    QString Vraag(const QString& vraag);
    bool Einde(int ms);
    // Lines said so far that start with `begin`.
    int Aantal(const QString& begin);
    QString Uitvoer();
    bool GoedGeeindigd() const;
    bool Loopt() const { return p_.state() != QProcess::NotRunning; }

private:
    void Lees();
    QProcess p_;
    QByteArray buffer_;
    QStringList regels_;
    int gelezen_ = 0;
    QString laatste_;
};

}  // namespace testsupport
