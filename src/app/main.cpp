#include <QApplication>

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "system/EndSignals.h"
#include "platform/Events.h"
#include "system/SingleInstance.h"
#include "shared/PdfMap.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A second copy ends at once, without a message.
    if (!sys::acquireProgramLock())
        return 0;
    platform::SetupApplication(app);
    // Logout, shutdown and a closed session end the program as End does:
    // the match files still queued reach the disk first.
    sys::EndOnTerminationSignals(platform::End, platform::RunBeforeEndWork);
    // The PDF printer saves in the folder the settings name.
    KoppelPdfMap();
    // The main window does the rest of the start-up while it loads.
    frmVeldom01().Show();
    return platform::RunEventLoop();
}
