/*
 * Loads, checks, names and reports deal set files. Each file holds a header line followed by one
 * "~"-separated record per deal. LeesSpelSet reads at most kSpelSetMax bytes, decodes and splits
 * them, then passes the lines to ControleerSpelSet, which either fills a SpelSet or names the
 * first fault it finds. SpelSetMelding turns that fault into the user's text, and SpelSetPad and
 * SpelSetNamen map between set names and .txt files.
 */
#include "deal/SpelBestand.h"

#include <algorithm>

#include "deal/SpelRecord.h"
#include "system/Paths.h"
#include "system/TextFile.h"
#include "shared/Bestanden.h"
#include "shared/Tekst.h"

namespace spel {

QStringList SpelSet::Regels() const {
    QStringList regels;
    regels.reserve(records.size() + 1);
    regels << kop;
    regels += records;
    return regels;
}

SpelSetUitkomst ControleerSpelSet(const QStringList& regels) {
    SpelSetUitkomst u;
    // Trailing blank lines are ignored: for [kop, a, b, "", ""] laatste stops at 2, so the set
    // gets two records and the blanks are dropped.
    int laatste = static_cast<int>(regels.size()) - 1;
    while (laatste >= 0 && regels.at(laatste).trimmed().isEmpty()) --laatste;
    if (laatste < 0) {
        u.fout = SpelSetFout::Leeg;
        return u;
    }
    if (KopVeldenVan(regels.at(0)).size() != KopVelden) {
        u.fout = SpelSetFout::KopVelden;
        // Fault line numbers are 1-based; they fill the "#" in SpelSetMelding.
        u.regel = 1;
        return u;
    }
    if (laatste == 0) {
        u.fout = SpelSetFout::GeenSpellen;
        return u;
    }
    // The header sits at index 0, so laatste is both the index of the last record and the record
    // count.
    if (laatste > MaximaalSpellen) {
        u.fout = SpelSetFout::TeVeelSpellen;
        return u;
    }
    for (int i = 1; i <= laatste; ++i) {
        // Blank lines between records are checked as records too, so every line up to the last one
        // needs exactly RecordVelden - 1 tildes.
        if (regels.at(i).count(QLatin1Char('~')) != RecordVelden - 1) {
            u.fout = SpelSetFout::RecordVelden;
            u.regel = i + 1;
            return u;
        }
    }
    u.set.kop = regels.at(0);
    u.set.records = regels.mid(1, laatste);
    return u;
}

QString SpelSetPad(const QString& naam) {
    if (!EigenNaamGeldig(naam))
        return QString();
    const QString bestand = naam + QStringLiteral(".txt");
    return sys::programPath(QStringLiteral("spellen/") + bestand);
}

SpelSetUitkomst LeesSpelSet(const QString& pad) {
    SpelSetUitkomst u;
    QByteArray inhoud;
    switch (sys::readFileBytes(pad, inhoud, kSpelSetMax)) {
    case sys::FileFault::None:
        return ControleerSpelSet(sys::splitLines(sys::decodeText(inhoud)));
    case sys::FileFault::Missing:
        u.fout = SpelSetFout::Ontbreekt;
        return u;
    case sys::FileFault::TooLarge:
        u.fout = SpelSetFout::TeGroot;
        return u;
    default:
        u.fout = SpelSetFout::Onleesbaar;
        return u;
    }
}

bool SchrijfSpelSet(const QString& pad, const QStringList& regels, QString* fout) {
    return sys::writeTextLines(pad, regels, fout);
}

QString SpelSetMelding(const SpelSetUitkomst& uitkomst, const QString& naam, int taalNummer) {
    // Texts for language 11 start at 11000 and all other languages at 10000; each fault's text is
    // followed by a blank line and closing text 87.
    const int taal = (taalNummer == 11 ? 11 : 10) * 1000;
    int nummer = 0;
    switch (uitkomst.fout) {
    case SpelSetFout::Geen: return QString();
    case SpelSetFout::Ontbreekt: nummer = 15; break;
    case SpelSetFout::Onleesbaar: nummer = 79; break;
    case SpelSetFout::Leeg: nummer = 80; break;
    case SpelSetFout::KopVelden: nummer = 81; break;
    case SpelSetFout::GeenSpellen: nummer = 83; break;
    case SpelSetFout::TeVeelSpellen: nummer = 84; break;
    case SpelSetFout::RecordVelden: nummer = 86; break;
    case SpelSetFout::TeGroot: nummer = 237; break;
    }
    QString tekst = TaalTekst(taal + nummer) + QStringLiteral("\n\n") + TaalTekst(taal + 87);
    // "#" takes the failing line number and "~" the file name, in both the fault text and the
    // closing text.
    tekst.replace(QLatin1Char('#'), QString::number(uitkomst.regel));
    tekst.replace(QLatin1Char('~'), naam + QStringLiteral(".txt"));
    return tekst;
}

QString WisMelding(WisFout fout, const QString& naam, int taalNummer) {
    const int taal = (taalNummer == 11 ? 11 : 10) * 1000;
    QString tekst = TaalTekst(taal + (fout == WisFout::GeenKeuze ? 88 : 90));
    tekst.replace(QLatin1Char('~'), naam + QStringLiteral(".txt"));
    return tekst;
}

QStringList SpelSetNamen(const QStringList& bestandsnamen, bool omgekeerd) {
    QStringList namen;
    for (const QString& b : bestandsnamen) {
        if (b.size() > 4 && b.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            namen << b.left(b.size() - 4);
    }
    // Names sort case-insensitively; names that differ only in case are ordered by a
    // case-sensitive compare, so "A" comes before "a" whatever order the folder listed them in.
    std::stable_sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    if (omgekeerd) std::reverse(namen.begin(), namen.end());
    return namen;
}

}  // namespace spel
