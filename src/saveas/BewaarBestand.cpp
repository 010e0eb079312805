/*
 * Turns a user-given name into the path of a .txt file directly in a program folder and writes
 * text lines there. BewaarRegels checks the name, resolves the path, asks the caller's callback
 * only when the file already exists, creates the folder and writes. It returns one of four
 * outcomes and, on a write failure, puts the reason into fout when that pointer is non-null.
 * SchrijfFoutMelding builds the message shown for such a failure.
 */
#include "saveas/BewaarBestand.h"

#include <QDir>
#include <QFileInfo>

#include "system/Paths.h"
#include "system/TextFile.h"
#include "saveas/BewaarNaam.h"
#include "shared/Bestanden.h"
#include "shared/Tekst.h"

namespace bewaarnaam {

QString BestandVoorNaam(const QString& map, const QString& naam) {
    const QString n = naam.trimmed();
    // A name that fails EigenNaamGeldig yields an empty path, which BewaarRegels treats as an
    // invalid name.
    if (!EigenNaamGeldig(n))
        return QString();
    const QString folder = sys::programPath(map);
    const QString pad = sys::resolveBelow(folder, n + QStringLiteral(".txt"));
    // The file must stand directly in its folder, whatever the name holds.
    if (QDir::cleanPath(QFileInfo(pad).absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return QString();
    return pad;
}

BewaarUitkomst BewaarRegels(const QString& map, const QString& naam, const QStringList& regels,
                            const QString& weigerTekst,
                            const std::function<bool(const QString&)>& magOverschrijven,
                            QString* fout) {
    if (!NaamToegestaan(naam, weigerTekst))
        return BewaarUitkomst::OngeldigeNaam;
    const QString pad = BestandVoorNaam(map, naam);
    if (pad.isEmpty())
        return BewaarUitkomst::OngeldigeNaam;
    // The overwrite callback is asked only when BestandBestaat returns 1, and it receives the
    // trimmed name plus ".txt", not the full path.
    if (BestandBestaat(pad) == 1 && !magOverschrijven(naam.trimmed() + QStringLiteral(".txt")))
        return BewaarUitkomst::NietOverschreven;
    // The folder is created if it is missing, so a first save into a new program folder can still
    // succeed.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QString reden;
    if (!sys::writeTextLines(pad, regels, &reden)) {
        if (fout)
            *fout = reden;
        return BewaarUitkomst::Mislukt;
    }
    return BewaarUitkomst::Geschreven;
}

QString SchrijfFoutMelding(const QString& bestandsnaam, const QString& reden, int taalNummer) {
    // Language number 11 picks text 11013; any other number picks 10013. "~" becomes the file
    // name, and a non-empty reason follows after a blank line.
    QString tekst = TaalTekst((taalNummer == 11 ? 11 : 10) * 1000 + 13);
    tekst.replace(QLatin1Char('~'), bestandsnaam);
    if (!reden.isEmpty())
        tekst += QStringLiteral("\n\n") + reden;
    return tekst;
}

}  // namespace bewaarnaam
