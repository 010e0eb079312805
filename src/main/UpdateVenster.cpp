/*
 * Asks at start-up whether a newer version exists and shows the video and download buttons
 * accordingly; downloads the update while the main window is disabled, then opens the downloaded
 * file and ends the program.
 */
#include "main/UpdateVenster.h"

#include <QApplication>
#include <QCursor>

#include "main/frmVeldom01.h"
#include "platform/Events.h"
#include "platform/prompts/Prompt.h"
#include "shared/Bestanden.h"
#include "shared/Globals.h"
#include "shared/Scherm.h"
#include "shared/Tekst.h"
#include "shared/Update.h"

void VersieControle(frmVeldom01Form& frm) {
    const VersieUitkomst uitkomst = ControleerVersie(HeeftInternet(), EigenVersie());
    WebsiteBereikbaar = uitkomst.websiteBereikbaar;
    // An empty answer leaves the video button as it stood.
    if (uitkomst.videoZichtbaar)
        frm.cmdVideo.SetVisible(*uitkomst.videoZichtbaar);
    if (uitkomst.updateAanbieden)
        frm.cmdDownLoad.SetVisible(true);
}

void DownloadUpdate(frmVeldom01Form& frm) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ZetFocus(frm, frm.cmdFocus);
    frm.SetEnabled(false);
    // The window is disabled; it only repaints while the download runs.
    const bool gelukt = DownloadUpdateBestand(nullptr, [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // The wait cursor goes before the message box, and the window is enabled again so the user can
    // retry.
    if (!gelukt) {
        QApplication::restoreOverrideCursor();
        platform::MsgBox(MetRegels(TaalTekst(173)), platform::vbInformation, frm.Caption());
        frm.SetEnabled(true);
        ZetFocus(frm, frm.cmdFocus);
        return;
    }
    frm.SetEnabled(true);
    QApplication::restoreOverrideCursor();
    platform::MsgBox(TaalTekst(174), platform::vbInformation, frm.Caption());
    // The update file is opened by the desktop, and this copy ends.
    OpenMetBureaublad(UpdateBestand());
    platform::End();
}
