#pragma once
// The program with a dealt set on screen, in a child on a real X server
// (EchteX, EchtKind), for the tests that type into its windows with real
// keys: the parent's steps and checks, and the child's answers about what
// is on screen.
//
// What the child answers besides what EchtKind says:
//   STAAT    the windows of the program (front last), the main window's
//            settings and set, the Save-as dialog's and names editor's boxes
//   SET      a digest of the set the main window would save
//   HAND     the board on screen: its number and the sixteen holdings
//   VAK      the text of the name box of the file dialog on screen
//   VENSTER <window>   the X id of that window of the program
//   NAMEN4 <name>|<address>   types a player into the names editor's boxes
// and ENDED where the program would end.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "support/EchtKind.h"
#include "support/EchteX.h"
#include "support/TestSupport.h"

// A step of a test function that checks on its own: the function stops at
// the first step that failed, so that it waits no longer for what cannot
// come.
#define STAP(...)                               \
    do {                                        \
        __VA_ARGS__;                            \
        if (QTest::currentTestFailed()) return; \
    } while (0)

namespace testsupport {

// A person who has seen a window takes a while before the first key.
constexpr int kLeestijd = 700;
// Long enough for a key to have acted, or shown that it does nothing.
constexpr int kNaloop = 700;
// Within this a command and the keys after it have acted, however they
// went: every wait for what should follow at once is this long at most.
constexpr int kBinnen = 5000;

// The keys and words of one language.
struct Taal {
    int nummer;
    QString opslaan;     // the main window's Save key
    QString ja;          // the Yes key of a question
    QString toevoegen;   // the names editor's Add key
    QStringList zetels;  // the seats, as the PDFs are proposed
    QString altS;        // the print dialog's control that Alt+S reaches
};
Taal TaalVan(int nummer);

// A command of the main window that opens a window or dialog: its key, the
// line the child says when it is up, and how the user calls it.
struct Commando {
    QString toets;
    QString open;
    QString naam;
    bool isPrint() const { return open == QLatin1String("DIALOG print"); }
};
// "print", "Save-as" or "names", in this language.
Commando CommandoVan(const QString& wat, const Taal& taal);

// One field of a STAAT answer ("" when absent).
QString Veld(const QString& staat, const QString& naam);
// The main window's settings and set of a STAAT answer, without the
// windows on screen (which the tests compare on their own).
QString Instellingen(const QString& staat);

// --- in the parent ---

// The base of such a test: one X server for the whole test program, a
// fresh program folder and child for each test function, in each language
// of the global data.
class EchtProgrammaTest : public QObject {
protected:
    // For the slots of the same names.
    void StartX(const QStringList& ookNodig = {});
    static void TalenAlsData();
    void RuimOp();

    // The program in the language of the global data, with a dealt set of
    // four boards on screen, printing layout 0 (one PDF per seat) to the
    // built-in PDF printer. Without MAIL.TXT it starts with a message; it
    // is then ready once that is answered.
    void Start(bool mailTxt = true);
    // Starts the program without MAIL.TXT and waits until the message that
    // says so is up and has the keyboard.
    void StartMetMelding();
    EchtKind& Kind() { return *kind_; }
    QString Staat() { return kind_->Vraag("STAAT"); }
    QString Pdf(const QString& naam) const { return home_->file("PDF/" + naam + ".pdf"); }

    void Toets(const QString& naam);
    void Wacht(const QString& regel, int ms = 10000);
    // Waits for the windows of the program to be these, front last.
    void WachtOpVensters(const QString& vensters, int ms = 10000);
    // The program has not ended and still answers.
    void LooptNog();
    // Waits for a dialog of this kind to show and take the keyboard.
    void WachtOpDialoog(const QString& soort, int ms = 10000);
    // Opens the print chain with its key and waits for the print dialog.
    void OpenPrintDialoog();
    // The main window is the only window again, and nothing done in the
    // windows before acted in it: its settings and set are those of before.
    void TerugZonderGevolg(const QString& voor);
    // A print stopped: the main window is back as it was, the program runs,
    // no PDF was written.
    void NietsGeprint(const QString& voor);

    // Opens the window or dialog of the command with its key and waits
    // until the user has it and has seen it.
    void Open(const Commando& c);
    // Waits at most kBinnen for the window or dialog of the command to be
    // gone, or for the program to end; whether it is gone.
    bool Dicht(const Commando& c);
    // Waits at most kBinnen for the main window to be the only window.
    bool HoofdvensterAlleen();
    // The program did not end through what `door` names.
    void NietBeeindigd(const QString& door);
    // What the program shows and saved, for a message that says what was
    // found instead.
    QString Gevonden();
    // "N ms after alt+o", for the messages.
    static QString Na(int ms, const QString& toets) { return QStringLiteral("%1 ms after %2").arg(ms).arg(toets); }

    // The deal set files saved so far.
    QStringList Bewaard() const;
    // The digest of a saved deal set file, as SET gives it for the set on
    // screen.
    QString SetInBestand(const QString& naam) const;

    std::unique_ptr<EchteX> x_;
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<EchtKind> kind_;
    Taal taal_ = TaalVan(10);
};

// --- in the child ---

// The child of a test that needs no questions of its own: runs the
// program with its set, for EchtProgrammaTest::Start.
class ProgrammaKind : public QObject {
    Q_OBJECT
private slots:
    void childRunsTheProgram();
};

// Runs the program with its set until the parent says END; says ENDED
// where the program would end. Each question goes to `eigen` first, then
// to the answers above.
void DraaiProgramma(const std::function<bool(const QString&)>& eigen = {});

}  // namespace testsupport
