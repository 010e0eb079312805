#pragma once
// A watchdog for the tests that type into the program's real message boxes
// and dialogs. A fault that keeps a box from the keys meant for it leaves
// the box open, and the test waits in its modal loop until Qt's function
// time-out, minutes later, which names neither the box nor the check. With
// the watchdog a test fails within seconds and says which box stayed open:
// a modal box still up after the bound is closed (rejected), kept with its
// title and text, and the running test fails with
//
//     box 'Sure?' still open after 5 s (title 'Velmora Drovik')
//
// Once a box of a test function has stayed open that test has failed: any
// later box of the same function (or data row) is closed as soon as it is
// up, and named too, rather than costing the bound again.
//
// One per test class, as a member: it watches from the moment the test
// object is made (after the application) to its end.
//
//     testsupport::Waakhond waakhond;

#include <QList>
#include <QString>

#include <memory>

namespace testsupport {

// A box the watchdog closed.
struct GeslotenDoos {
    QString titel;
    QString tekst;  // a message box's text; "" for a dialog
    QString test;   // the test function, with its data row
};

class Waakhond {
public:
    // How long a box may stay open (ms).
    static constexpr int StandaardGrens = 5000;

    explicit Waakhond(int grensMs = StandaardGrens);
    ~Waakhond();
    Waakhond(const Waakhond&) = delete;
    Waakhond& operator=(const Waakhond&) = delete;

    const QList<GeslotenDoos>& gesloten() const;
    // A closed box only warns instead of failing the test (for the tests of
    // the watchdog itself).
    void setMeldAanTest(bool aan);

private:
    struct Staat;
    std::unique_ptr<Staat> s_;
};

}  // namespace testsupport
