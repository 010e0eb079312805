/*
 * Lists the entries of a folder: its subfolders when no extension is given, otherwise its files
 * with that extension, shown without it. Entries are sorted by name, ignoring case, and can be
 * reversed for descending order. VulMapLijst places the shown names in a list box and returns the
 * items, so the caller can map an index back to the real file name. Also builds list headings with
 * a count, and deletes a list file, reporting any failure.
 */
#include "shared/MapLijst.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "platform/ControlsList.h"
#include "system/Paths.h"
#include "shared/Tekst.h"

QList<MapItem> MapInhoud(const QString& map, const QString& extensie, bool aflopend) {
    QList<MapItem> uit;
    const QDir dir(sys::resolvePath(map));
    if (!dir.exists())
        return uit;
    // Without QDir::Hidden, entries starting with "." stay out of the list.
    const QDir::Filters soort = extensie.isEmpty() ? (QDir::Dirs | QDir::NoDotAndDotDot) : QDir::Files;
    for (const QString& naam : dir.entryList(soort, QDir::NoSort)) {
        if (!sys::isPlainFileName(naam))
            continue;
        QString toon = naam;
        if (!extensie.isEmpty()) {
            // A name that is only the extension would leave an empty shown name, so it is skipped.
            if (!naam.endsWith(extensie, Qt::CaseInsensitive) || naam.size() == extensie.size())
                continue;
            toon.chop(extensie.size());
        }
        uit.append({toon, naam});
    }
    // Ignores case first and breaks ties by exact code, so "A" and "a" always get the same order
    // whatever the folder returns.
    std::stable_sort(uit.begin(), uit.end(), [](const MapItem& a, const MapItem& b) {
        const int c = a.naam.compare(b.naam, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.naam < b.naam;
    });
    // Reversing the ascending sort gives descending order with the same tie rule.
    if (aflopend)
        std::reverse(uit.begin(), uit.end());
    return uit;
}

QList<MapItem> VulMapLijst(platform::ListBox& lijst, const QString& map, const QString& extensie, bool aflopend) {
    QList<MapItem> items = MapInhoud(map, extensie, aflopend);
    lijst.Clear();
    for (const MapItem& item : items) lijst.AddItem(item.toon);
    return items;
}

QString LijstKop(const QString& tekst, int aantal) {
    // A count of zero or less leaves the heading bare; text "Uitslagen" with 3 gives "Uitslagen
    // (3)".
    return aantal > 0 ? tekst + QStringLiteral(" (") + QString::number(aantal) + QLatin1Char(')') : tekst;
}

QString WisLijstBestand(const QString& pad, const QString& naam) {
    QFile bestand(pad);
    // A file that was already gone counts as deleted, so an empty string means the file no longer
    // exists.
    if (bestand.remove() || !bestand.exists()) return QString();
    return VulIn(MetRegels(TaalTekst(311)), naam, bestand.errorString());
}
