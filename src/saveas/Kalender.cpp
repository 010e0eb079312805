/*
 * Implements the calendar's date rules without the window: leap years, month lengths, the weekday
 * of the first, and the mapping between grid cells and days. It also clamps a day into its month,
 * fills date patterns and builds the year list. KalenderKeuze holds a day, month and year; every
 * accepted change of month or year passes the day through BegrensDag. Clicks and arrow steps move
 * only within the shown month.
 */
#include "saveas/Kalender.h"

#include <QDate>

#include <algorithm>

namespace kalender {

bool IsSchrikkeljaar(int jaar) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
}

int DagenInMaand(int jaar, int maand) {
    switch (maand) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsSchrikkeljaar(jaar) ? 29 : 28;
    default:
        // A month outside 1..12 gives 0, which BouwMaandRooster and DagInCel use to mark a grid
        // without days.
        return 0;
    }
}

int WeekdagVanEerste(int jaar, int maand) {
    // QDate counts Monday = 1 .. Sunday = 7, as the grid does.
    return QDate(jaar, maand, 1).dayOfWeek();
}

int MaandRooster::DagInCel(int cel) const {
    if (cel < 1 || cel > AantalCellen || DagenInMaand == 0)
        return 0;
    // With the first on a Wednesday, EersteCel is 3: cell 3 gives day 1 and cell 2 gives 0, so it
    // stays empty.
    const int dag = cel - EersteCel + 1;
    return (dag >= 1 && dag <= DagenInMaand) ? dag : 0;
}

int MaandRooster::CelVanDag(int dag) const {
    if (dag < 1 || dag > DagenInMaand)
        return 0;
    return EersteCel + dag - 1;
}

MaandRooster BouwMaandRooster(int jaar, int maand) {
    MaandRooster r;
    r.Jaar = jaar;
    r.Maand = maand;
    r.DagenInMaand = DagenInMaand(jaar, maand);
    // QDate is asked only for a real month, so EersteCel stays 0 when the month is invalid.
    r.EersteCel = r.DagenInMaand > 0 ? WeekdagVanEerste(jaar, maand) : 0;
    return r;
}

int BegrensDag(int dag, int jaar, int maand) {
    const int laatste = DagenInMaand(jaar, maand);
    if (dag > laatste)
        dag = laatste;
    // For a month outside 1..12 the last day is 0, so any day ends up as 1.
    return dag < 1 ? 1 : dag;
}

QString DatumInPatroon(const QString& patroon, int dag, int maand, int jaar) {
    QString uit = patroon;
    // Matching ignores case, so "dd-mm-yyyy" works as well: day 5, month 3, year 2024 gives
    // "05-03-2024".
    uit.replace(QStringLiteral("YYYY"), QStringLiteral("%1").arg(jaar, 4, 10, QChar('0')),
                Qt::CaseInsensitive);
    uit.replace(QStringLiteral("MM"), QStringLiteral("%1").arg(maand, 2, 10, QChar('0')),
                Qt::CaseInsensitive);
    uit.replace(QStringLiteral("DD"), QStringLiteral("%1").arg(dag, 2, 10, QChar('0')),
                Qt::CaseInsensitive);
    return uit;
}

QStringList JarenLijst(int huidigJaar) {
    // The current year is always in the list, also on a clock set before
    // the first year.
    const int eerste = std::min(EersteJaar, huidigJaar);
    // With the current year 2030, the list runs from 2012 to 2050, 39 entries.
    const int laatste = std::max(LaatsteJaar, huidigJaar + 20);
    QStringList jaren;
    for (int j = eerste; j <= laatste; ++j)
        jaren << QString::number(j);
    return jaren;
}

KalenderKeuze::KalenderKeuze(int dag, int maand, int jaar) {
    // Year, then month, then day: the default day 1 survives both clamps, and the given day is
    // then clamped against the final month. An invalid year or month keeps the default 2000 or 1.
    KiesJaar(jaar);
    KiesMaand(maand);
    dag_ = BegrensDag(dag, jaar_, maand_);
}

void KalenderKeuze::KiesMaand(int maand) {
    if (maand < 1 || maand > 12)
        return;
    maand_ = maand;
    dag_ = BegrensDag(dag_, jaar_, maand_);
}

void KalenderKeuze::KiesJaar(int jaar) {
    if (jaar < 1 || jaar > 9999)
        return;
    jaar_ = jaar;
    dag_ = BegrensDag(dag_, jaar_, maand_);
}

bool KalenderKeuze::KlikCel(int cel) {
    // The grid is rebuilt from the current month and year on each click.
    const int dag = Rooster().DagInCel(cel);
    if (dag < 1)
        return false;
    dag_ = dag;
    return true;
}

bool KalenderKeuze::Stap(int stap) {
    // Steps never cross into another month: day 3 with -7 gives -4, so the call returns false and
    // the day stays 3.
    const int dag = dag_ + stap;
    if (dag < 1 || dag > DagenInMaand(jaar_, maand_))
        return false;
    dag_ = dag;
    return true;
}

QString KalenderTitel(const QString& naam, const KalenderKeuze& keuze) {
    return naam + QStringLiteral(" (") + keuze.Datum(QString::fromLatin1(OpeningsPatroon)) + QLatin1Char(')');
}

QStringList SplitsNamen(const QString& tekst) {
    QStringList namen;
    for (const QString& deel : tekst.split(QChar('|'))) {
        // "Ma|Di|" splits into "Ma", "Di" and a trailing empty part, which is dropped here.
        if (!deel.isEmpty())
            namen << deel;
    }
    return namen;
}

}  // namespace kalender
