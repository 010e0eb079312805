/*
 * Answers simple questions about files and folders through the sys path and system helpers. Paths
 * are resolved first, and the desktop folder is handed out in a fixed-width, NUL-ended form.
 */
#include "shared/Bestanden.h"

#include <QDir>
#include <QFileInfo>

#include "system/Desktop.h"
#include "system/Online.h"
#include "system/Paths.h"

// Returns -1 for a blank path or one that is not a readable regular file, 0 for an empty file and
// 1 for a file with content.
int BestandBestaat(const QString& pad) {
    if (pad.trimmed().isEmpty())
        return -1;
    const QFileInfo info(sys::resolvePath(pad));
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return -1;
    return info.size() > 0 ? 1 : 0;
}

bool EigenNaamGeldig(const QString& naam) {
    return sys::isPlainFileName(naam) && naam == naam.trimmed() && !naam.startsWith(QLatin1Char('.'));
}

void MaakMappen(QString& pad) {
    if (!pad.endsWith(QLatin1Char('\\')) && !pad.endsWith(QLatin1Char('/')))
        pad += QLatin1Char('/');
    // resolvePath keeps the spelling of the folders that exist in any case,
    // so only the missing ones are made.
    const QString folder = sys::resolvePath(pad);
    sys::makeFolders(folder);
}

bool HeeftInternet() {
    return sys::isOnline();
}

// Only the desktop id is served; other ids get an empty string. The folder is followed by a NUL
// and padded with spaces to 512 characters, which BureaubladMap cuts off again.
QString SpecialeMap(int csidl) {
    if (csidl != CSIDL_BUREAUBLAD)
        return QString();
    QString buffer = sys::desktopFolder() + QChar(0);
    if (buffer.size() < 512)
        buffer += QString(512 - buffer.size(), QLatin1Char(' '));
    return buffer;
}

QString BureaubladMap() {
    return SpecialeMap(CSIDL_BUREAUBLAD).section(QChar(0), 0, 0).trimmed();
}
