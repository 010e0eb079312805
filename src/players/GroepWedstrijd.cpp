/*
 * Keeps one folder per match under the results folder: it creates or re-saves a match from its
 * list of pairs, renames or deletes the match, and renames single files in a folder.
 * BewaarWedstrijd refuses to write while HerbewarenVeilig finds an existing file unreadable, or
 * while ParenBehoudenUitslagen finds that the new pairs would no longer line up with results
 * already entered. It then rebuilds the overview with OverzichtRijen and writes the board count,
 * done flags, overview, mail list and pairs, in that order. HernoemWedstrijd renames the match's
 * own files inside the old folder first, then the folder itself, and renames them back if any step
 * fails. Name clashes are found with NaamInGebruik, whatever the letter case.
 */
#include "players/GroepWedstrijd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "system/Paths.h"
#include "system/TextFile.h"
#include "results/WedstrijdBestanden.h"
#include "results/WedstrijdNaam.h"
#include "saveas/BewaarNaam.h"

namespace groep {

namespace {

using uitslag::WedstrijdBestand;

// The file kinds that belong to a match itself. EigenWedstrijdBestanden and HernoemWedstrijd look
// only at these, each under both taal values they use, 10 and 11.
const WedstrijdBestand kEigen[] = {WedstrijdBestand::Paren, WedstrijdBestand::SpellenAantal,
                                   WedstrijdBestand::Klaar, WedstrijdBestand::Overzicht,
                                   WedstrijdBestand::MailLijst};

// WisWedstrijd accepts a match folder only if it lies directly in this folder, and
// HernoemWedstrijd builds a match's new path as this folder plus the new name.
QString ResultatenMap() { return sys::programPath(QStringLiteral("resultaten")); }

// The pair number a row label starts with ("07. A - B" gives 7), 0 when none.
int RijNummer(const QString& label) {
    // Gives 0 when there is no "." (-1) or the label starts with it (0). The text before the dot
    // is trimmed, so " 7. X" gives 7, while "x. A" fails toInt and gives 0.
    const int punt = static_cast<int>(label.indexOf(QLatin1Char('.')));
    if (punt < 1) return 0;
    bool ok = false;
    const int n = label.left(punt).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The label plus `spellen` empty cells, so a row is as wide as a header with `spellen` board
// numbers.
QStringList LegeRij(const QString& label, int spellen) {
    QStringList rij{label};
    for (int b = 0; b < spellen; ++b) rij << QString();
    return rij;
}

}  // namespace

bool WedstrijdHeeftUitslagen(const QString& wedstrijd) { return !uitslag::SpellenMetUitslag(wedstrijd).isEmpty(); }

bool LeesWedstrijdParen(const QString& wedstrijd, QVector<Paar>& paren, QString* fout, int* slechteRegel) {
    // The bad line is reset first, so it reads 0 whenever the failure is not a foreign line.
    if (slechteRegel) *slechteRegel = 0;
    const uitslag::LeesUitkomst u = uitslag::LeesParen(wedstrijd, paren);
    // An empty pairs file counts as read: `paren` is left as LeesParen filled it and no error is
    // reported.
    if (u.Gelukt() || u.fout == uitslag::LeesFout::Leeg) return true;
    if (fout)
        *fout = u.fout == uitslag::LeesFout::Vreemd ? u.bestand
                : u.reden.isEmpty()                  ? uitslag::LeesMelding(u)
                                                     : u.reden;
    // Only a Vreemd failure has a line to report. For it, `fout` holds the file name instead of a
    // reason.
    if (slechteRegel && u.fout == uitslag::LeesFout::Vreemd) *slechteRegel = u.regel;
    return false;
}

namespace {

QStringList NamenVan(const QVector<Paar>& paren) {
    QStringList namen;
    // One "first|second" name string per pair, so two lists compare equal only with the same names
    // in the same order.
    for (const Paar& p : paren) namen << p.eerste.naam + QLatin1Char('|') + p.tweede.naam;
    return namen;
}

}  // namespace

// Once results exist, the stored pairs must be exactly the first oud.size() new pairs, so pairs
// can only be added at the end. Old [A|B, C|D] with new [A|B, C|D, E|F] passes; new [C|D, A|B]
// fails, and so does a shorter new list, because mid then returns fewer names.
bool ParenBehoudenUitslagen(const QString& wedstrijd, const QVector<Paar>& paren) {
    if (!WedstrijdHeeftUitslagen(wedstrijd)) return true;
    // Results whose pairs cannot be read cannot be kept with them.
    QVector<Paar> oud;
    if (!LeesWedstrijdParen(wedstrijd, oud)) return false;
    const QStringList nu = NamenVan(paren);
    return NamenVan(oud) == nu.mid(0, oud.size());
}

bool HerbewarenVeilig(const QString& wedstrijd, uitslag::LeesUitkomst& u) {
    // `u` is cleared so that, on success, the caller finds no failure in it.
    u = {};
    // A match with no folder has nothing to overwrite.
    if (!uitslag::WedstrijdBestaat(wedstrijd)) return true;
    int aantal = 0;
    const uitslag::LeesUitkomst spellen = uitslag::LeesSpellenAantal(wedstrijd, aantal);
    std::vector<QStringList> rijen;
    const uitslag::LeesUitkomst overzicht = uitslag::LeesOverzicht(wedstrijd, rijen);
    QString vlaggen;
    const uitslag::LeesUitkomst klaar =
        uitslag::LeesKlaar(wedstrijd, spellen.Gelukt() ? aantal : uitslag::kMaxSpellen, vlaggen);
    // A file that is there but cannot be read may hold results: never
    // replaced by a fresh one.
    for (const uitslag::LeesUitkomst* x : {&spellen, &overzicht, &klaar}) {
        if (x->Kapot()) {
            u = *x;
            return false;
        }
    }
    // Missing ones are made afresh only while nothing holds results.
    const bool uitslagen = WedstrijdHeeftUitslagen(wedstrijd);
    // The done flags are left out here: missing flags are written afresh even when results exist.
    for (const uitslag::LeesUitkomst* x : {&spellen, &overzicht}) {
        if (!x->Gelukt() && uitslagen) {
            u = *x;
            return false;
        }
    }
    return true;
}

// A new header is an empty cell followed by 1..spellen (spellen 3 gives "", "1", "2", "3"). With
// an existing overview, its header is reused and its width overrides `spellen`. Each pair's row
// takes the cells of the first old row whose label carries the same pair number; old rows of pair
// numbers no longer listed are dropped.
QVector<QStringList> OverzichtRijen(const QVector<QStringList>& bestaand, const QVector<Paar>& paren,
                                    int spellen) {
    QVector<QStringList> rijen;
    if (bestaand.isEmpty()) {
        QStringList kop{QString()};
        for (int b = 1; b <= spellen; ++b) kop << QString::number(b);
        rijen << kop;
    } else {
        // The rows keep the width of the existing header.
        rijen << bestaand.first();
        spellen = static_cast<int>(bestaand.first().size()) - 1;
    }
    for (int i = 0; i < paren.size(); ++i) {
        QStringList rij = LegeRij(PaarTekst(i + 1, paren.at(i)), spellen);
        // The results of pair i + 1 stay with that pair number, wherever
        // its row stood.
        for (int r = 1; r < bestaand.size(); ++r) {
            if (RijNummer(bestaand.at(r).value(0)) != i + 1) continue;
            // Copies only as many cells as both rows have, so an old row of a different width
            // neither overflows nor leaves gaps.
            for (int c = 1; c < rij.size() && c < bestaand.at(r).size(); ++c) rij[c] = bestaand.at(r).at(c);
            break;
        }
        rijen << rij;
    }
    // The overview always ends with one empty row.
    rijen << LegeRij(QString(), spellen);
    return rijen;
}

bool BewaarWedstrijd(const QString& wedstrijd, const QVector<Paar>& paren, int spellen, QString* fout) {
    const QString map = uitslag::WedstrijdMapPad(wedstrijd);
    if (map.isEmpty() || uitslag::WedstrijdNaamBotst(wedstrijd) || paren.size() > kMaxParen) {
        if (fout) *fout = wedstrijd;
        return false;
    }
    for (const Paar& p : paren) {
        // The shown pair is the row label of the "~"-separated overview.
        if (!PaarSchrijfbaar(p) || PaarTekst(1, p).contains(QLatin1Char('~'))) {
            // The pair's label without its first four characters is reported.
            if (fout) *fout = PaarTekst(1, p).mid(4);
            return false;
        }
    }
    uitslag::LeesUitkomst onleesbaar;
    if (!HerbewarenVeilig(wedstrijd, onleesbaar)) {
        if (fout) *fout = uitslag::LeesMelding(onleesbaar);
        return false;
    }
    if (!ParenBehoudenUitslagen(wedstrijd, paren)) {
        if (fout) *fout = wedstrijd;
        return false;
    }
    // An existing match keeps its board count, done flags and results.
    const bool mapBestond = uitslag::WedstrijdBestaat(wedstrijd);
    int aantal = 0;
    // For a match whose count can be read, the stored count wins and the `spellen` argument is
    // ignored.
    const bool bestaand = mapBestond && uitslag::LeesSpellenAantal(wedstrijd, aantal).Gelukt();
    if (!bestaand) aantal = spellen;
    if (aantal < 1 || aantal > uitslag::kMaxSpellen) {
        // An out-of-range count is reported as a number, for example "0".
        if (fout) *fout = QString::number(aantal);
        return false;
    }
    // Every board starts as not done ('0'); readable stored flags replace these.
    QString vlaggen(aantal, QLatin1Char('0'));
    QVector<QStringList> oud;
    if (bestaand) {
        QString gelezen;
        if (uitslag::LeesKlaar(wedstrijd, aantal, gelezen).Gelukt()) vlaggen = gelezen;
        std::vector<QStringList> rijen;
        if (uitslag::LeesOverzicht(wedstrijd, rijen).Gelukt())
            oud = QVector<QStringList>(rijen.begin(), rijen.end());
    }
    const QVector<QStringList> nieuw = OverzichtRijen(oud, paren, aantal);
    const QStringList regels = PaarRegels(paren);
    // The folder is made before any file is written into it.
    QDir().mkpath(map);
    // The && chain stops at the first failed write, so `fout` holds that writer's message. The
    // mail list and the pairs file get the same lines.
    const bool goed =
        uitslag::SchrijfSpellenAantal(wedstrijd, aantal, fout) && uitslag::SchrijfKlaar(wedstrijd, vlaggen, fout) &&
        uitslag::SchrijfOverzicht(wedstrijd, std::vector<QStringList>(nieuw.begin(), nieuw.end()), fout) &&
        sys::writeTextLines(uitslag::SchrijfPad(WedstrijdBestand::MailLijst, wedstrijd), regels, fout) &&
        uitslag::SchrijfParen(wedstrijd, regels, fout);
    // A new match is all there or not there at all.
    if (!goed && !mapBestond) QDir(map).removeRecursively();
    return goed;
}

// Each existing own file is listed once, even when both taal values give the same name. The list
// is empty when the match has no folder path.
QStringList EigenWedstrijdBestanden(const QString& wedstrijd) {
    QStringList namen;
    const QString map = uitslag::WedstrijdMapPad(wedstrijd);
    if (map.isEmpty()) return namen;
    for (WedstrijdBestand soort : kEigen) {
        for (int taal : {10, 11}) {
            const QString naam = uitslag::WedstrijdBestandsnaam(soort, wedstrijd, 0, taal);
            if (!naam.isEmpty() && !namen.contains(naam) && QFileInfo(map + QLatin1Char('/') + naam).isFile())
                namen << naam;
        }
    }
    return namen;
}

namespace {

// True when `map` holds an entry named `naam` in any letter case, other
// than `zelf` (the entry being renamed, which may change its own case).
bool NaamInGebruik(const QString& map, const QString& naam, const QString& zelf) {
    // Hidden and system entries count too. Renaming "Jan.txt" to "JAN" is allowed: "JAN.txt"
    // matches "Jan.txt" only when case is ignored, and that entry is `zelf`.
    const QDir dir(map);
    for (const QString& e : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (e.compare(naam, Qt::CaseInsensitive) == 0 && e != zelf) return true;
    return false;
}

NaamFout ControleerNaam(QString& nieuw, const QString& weigerTekst, const QString& map, const QString& doelNaam,
                        const QString& zelf, QString* fout) {
    // `nieuw` is trimmed in place, so the caller sees the name as it was checked.
    nieuw = nieuw.trimmed();
    if (!bewaarnaam::NaamToegestaan(nieuw, weigerTekst) || !sys::isPlainFileName(nieuw))
        return NaamFout::Ongeldig;
    if (NaamInGebruik(map, doelNaam, zelf)) {
        if (fout) *fout = nieuw;
        return NaamFout::Bestaat;
    }
    return NaamFout::Geen;
}

// The extension of a file name from its last "." on (".TXT"), "" without.
QString Extensie(const QString& bestand) {
    // A name whose only dot is its first character has no extension: "a.b.TXT" gives ".TXT", while
    // ".txt" gives "".
    const int punt = static_cast<int>(bestand.lastIndexOf(QLatin1Char('.')));
    return punt > 0 ? bestand.mid(punt) : QString();
}

}  // namespace

NaamFout HernoemBestand(const QString& map, const QString& oudBestand, QString& nieuw, const QString& weigerTekst,
                        QString* fout) {
    // The file keeps its old extension, and the clash check looks for the full new name.
    const QString doelNaam = nieuw.trimmed() + Extensie(oudBestand);
    const NaamFout f = ControleerNaam(nieuw, weigerTekst, map, doelNaam, oudBestand, fout);
    if (f != NaamFout::Geen) return f;
    QFile bestand(map + QLatin1Char('/') + oudBestand);
    if (!bestand.rename(map + QLatin1Char('/') + nieuw + Extensie(oudBestand))) {
        if (fout) *fout = bestand.errorString();
        return NaamFout::Mislukt;
    }
    return NaamFout::Geen;
}

NaamFout HernoemWedstrijd(const QString& oud, QString& nieuw, const QString& weigerTekst, QString* fout) {
    const QString oudeMap = uitslag::WedstrijdMapPad(oud);
    const QString doel = ResultatenMap() + QLatin1Char('/') + nieuw.trimmed();
    // The match's own folder name is passed as `zelf`, so only the letter case of a match name can
    // change without a clash.
    const NaamFout f = ControleerNaam(nieuw, weigerTekst, ResultatenMap(), nieuw.trimmed(),
                                      QFileInfo(oudeMap).fileName(), fout);
    if (f != NaamFout::Geen) return f;
    switch (uitslag::ToetsWedstrijdNaam(nieuw)) {
    case uitslag::WedstrijdNaamFout::Geen: break;
    case uitslag::WedstrijdNaamFout::Ongeldig: return NaamFout::Ongeldig;
    case uitslag::WedstrijdNaamFout::Tekens: return NaamFout::Tekens;
    case uitslag::WedstrijdNaamFout::TeLang: return NaamFout::TeLang;
    case uitslag::WedstrijdNaamFout::BordNaam: return NaamFout::BordNaam;
    }
    // Only a real folder is renamed, never a symbolic link.
    if (oudeMap.isEmpty() || !QFileInfo(oudeMap).isDir() || QFileInfo(oudeMap).isSymLink()) {
        if (fout) *fout = oud;
        return NaamFout::Mislukt;
    }
    // Every new name is made first: a match is renamed whole or not at all.
    QList<QPair<QString, QString>> namen;
    for (WedstrijdBestand soort : kEigen) {
        for (int taal : {10, 11}) {
            const QString van = uitslag::WedstrijdBestandsnaam(soort, oud, 0, taal);
            if (van.isEmpty() || !QFileInfo(oudeMap + QLatin1Char('/') + van).isFile()) continue;
            const QString naar = uitslag::WedstrijdBestandsnaam(soort, nieuw, 0, taal);
            if (naar.isEmpty()) {
                if (fout) *fout = van;
                // A file name that cannot be formed for the new match name stops everything before
                // any rename, and the old file is named.
                return NaamFout::TeLang;
            }
            // Pairs whose names do not change are skipped, and a pair found under both taal values
            // is renamed once.
            if (van != naar && !namen.contains(qMakePair(van, naar))) namen << qMakePair(van, naar);
        }
    }
    // The match's own files first, inside the old folder, so that a failure
    // can be undone; the board files are never looked at.
    QList<QPair<QString, QString>> gedaan;
    auto terugdraaien = [&] {
        // Renames back each file moved so far, in the order they were moved, using the full paths
        // stored in `gedaan`.
        for (const auto& [van, naar] : gedaan) QFile::rename(naar, van);
    };
    for (const auto& [van, naar] : namen) {
        const QString vanPad = oudeMap + QLatin1Char('/') + van;
        const QString naarPad = oudeMap + QLatin1Char('/') + naar;
        QFile bestand(vanPad);
        // An existing target counts as a failure, so no file of the match is overwritten.
        if (QFileInfo::exists(naarPad) || !bestand.rename(naarPad)) {
            if (fout) *fout = van + QStringLiteral(": ") + bestand.errorString();
            terugdraaien();
            return NaamFout::Mislukt;
        }
        gedaan << qMakePair(vanPad, naarPad);
    }
    // The folder moves only after all its files have their new names; if the move fails, the files
    // get their old names back.
    if (!QDir().rename(oudeMap, doel)) {
        if (fout) *fout = oud;
        terugdraaien();
        return NaamFout::Mislukt;
    }
    return NaamFout::Geen;
}

bool WisWedstrijd(const QString& wedstrijd, QString* fout) {
    const QString map = uitslag::WedstrijdMapPad(wedstrijd);
    const QFileInfo info(map);
    // Both paths are compared in canonical form, so only a folder directly in the results folder
    // is removed, never one reached through a link.
    const QString ouder = QFileInfo(ResultatenMap()).canonicalFilePath();
    if (map.isEmpty() || info.isSymLink() || !info.isDir() || ouder.isEmpty() ||
        QFileInfo(info.canonicalFilePath()).absolutePath() != ouder) {
        if (fout) *fout = wedstrijd;
        return false;
    }
    // removeRecursively goes on past entries it cannot remove, so a failure can leave a partly
    // emptied folder.
    if (!QDir(map).removeRecursively()) {
        if (fout) *fout = wedstrijd;
        return false;
    }
    return true;
}

}  // namespace groep
