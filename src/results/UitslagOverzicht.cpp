/*
 * Turns the match grid into ranked result lists and renders those lists as page tables, an HTML
 * result page, export files for a sibling program and mail texts. Rangschik totals each pair's row
 * of the grid, sorts the pairs, and ZetPlaatsen gives equal values a shared place in brackets.
 * LijstItem flattens a ranked row to "pair|total|percent", which EenLijst and TweeLijsten split
 * back into table rows. The HTML page and the export files go to disk through the atomic-write
 * helpers, and the export first removes old board files it cannot replace. The mail functions skip
 * empty and no-reply addresses and stop sending after the first failed send.
 */
#include "results/UitslagOverzicht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/AtomicFile.h"
#include "system/Paths.h"
#include "system/TextFile.h"
#include "results/ContractNotatie.h"
#include "results/Matchpunten.h"
#include "results/WedstrijdBestanden.h"
#include "shared/Tekst.h"

namespace uitslag {

namespace {

// Lines of the HTML page and of the mail text end in CR LF.
const QString CrLf = QStringLiteral("\r\n");

// The number at the start of a text (0 when there is none).
double Waarde(const QString& tekst, bool* isGetal = nullptr) {
    const QString t = tekst.trimmed();
    // Takes a sign, then digits and points, and converts only that prefix: "12.5 mp" gives 12.5,
    // while "abc" and "1.2.3" both fail to convert and give 0 with isGetal false.
    int i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    while (i < t.size() && (t[i].isDigit() || t[i] == '.')) ++i;
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    if (isGetal) *isGetal = ok;
    return ok ? v : 0;
}

int PaarNummerVan(const QString& paarTekst) {
    bool ok = false;
    // The pair number is the text before the first point, so "7. A - B" gives 7; text without a
    // number there gives 0.
    const int n = paarTekst.section(QLatin1Char('.'), 0, 0).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Every total with two decimals once one of them has a fraction.
void TweeDecimalenAlsNodig(std::vector<RangRij>& rijen) {
    // Example: with one total "12.5" present, "12" becomes "12.00" and "12.5" becomes "12.50";
    // longer fractions are left as they are.
    const bool breuk = std::any_of(rijen.begin(), rijen.end(),
                                   [](const RangRij& r) { return r.mp.contains(QLatin1Char('.')); });
    if (!breuk) return;
    for (RangRij& r : rijen) {
        const int punt = r.mp.indexOf(QLatin1Char('.'));
        if (punt < 0)
            r.mp += QStringLiteral(".00");
        else if (r.mp.size() - punt == 2)
            r.mp += QLatin1Char('0');
    }
}

QString Escape(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

QString OverzichtGetal(double waarde) {
    QString s = GetalTekst(waarde);
    // A leading point gets a zero before it: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('0'));
    if (s.startsWith(QStringLiteral("-."))) s.insert(1, QLatin1Char('0'));
    return s;
}

QString ProcentTekst(double totaal, int top, int gespeeld) {
    // No top or no boards played gives "-", which sorts after every percentage and ranks as having
    // none.
    if (top <= 0 || gespeeld <= 0) return QStringLiteral("-");
    // Adding 0.005 and then cutting after two decimals rounds to the nearest hundredth: 30 points
    // with top 10 over 5 boards is 60, giving "60.00%".
    const double v = totaal / (double(top) * gespeeld) * 100.0 + 0.005;
    QString s = OverzichtGetal(v);
    const int punt = s.indexOf(QLatin1Char('.'));
    if (punt < 0)
        s += QStringLiteral(".00");
    else if (s.size() > punt + 3)
        s.truncate(punt + 3);
    // A single decimal gets a zero: "60.5" becomes "60.50".
    if (s.size() - s.indexOf(QLatin1Char('.')) == 2) s += QLatin1Char('0');
    return s + QLatin1Char('%');
}

QStringList ZetPlaatsen(const QStringList& waarden) {
    // Expects the values in ranked order and compares only neighbours as text:
    // {"60","55","55","50"} gives "1", "(2)", "(2)", "4", the place after a tie skipping the
    // shared ones.
    QStringList plaatsen;
    int p = 1;
    int i = 0;
    while (i < waarden.size()) {
        int j = i + 1;
        while (j < waarden.size() && waarden[j] == waarden[j - 1]) ++j;
        const int g = j - i;
        for (int k = i; k < j; ++k)
            plaatsen << (g > 1 ? QStringLiteral("(%1)").arg(p) : QString::number(p));
        p += g;
        i = j;
    }
    return plaatsen;
}

std::vector<RangRij> Rangschik(const std::vector<QStringList>& grid, int paren) {
    std::vector<RangRij> rijen;
    const int top = TopVanParen(paren);
    // Rows 1 .. size - 2 are pairs; the last row holds the board totals.
    for (int r = 1; r + 1 < int(grid.size()); ++r) {
        const QStringList& cellen = grid[r];
        RangRij rij;
        rij.paar = cellen.value(0);
        rij.paarNummer = PaarNummerVan(rij.paar);
        for (int c = 1; c < cellen.size(); ++c) {
            const QString cel = cellen[c].trimmed();
            // Empty cells and "n" count as no board played; a cell without a leading number is
            // skipped too, so neither adds to gespeeld.
            if (cel.isEmpty() || cel == QLatin1String("n")) continue;
            bool getal = false;
            const double v = Waarde(cel, &getal);
            if (!getal) continue;
            rij.totaal += v;
            ++rij.gespeeld;
        }
        rij.mp = OverzichtGetal(rij.totaal);
        rij.procent = ProcentTekst(rij.totaal, top, rij.gespeeld);
        rijen.push_back(rij);
    }
    // Padding happens before sorting, which compares the numeric totaal and is not affected by it.
    TweeDecimalenAlsNodig(rijen);
    // Places come from the percentage when any row has one, else from the total.
    const bool metProcent = std::any_of(rijen.begin(), rijen.end(),
                                        [](const RangRij& r) { return r.procent != "-"; });
    // Rows with a percentage come first, by higher percentage, then higher total, then lower pair
    // number; stable_sort keeps grid order for rows equal on all three.
    std::stable_sort(rijen.begin(), rijen.end(), [](const RangRij& a, const RangRij& b) {
        const bool pa = a.procent != "-", pb = b.procent != "-";
        if (pa != pb) return pa;
        if (pa) {
            // Waarde reads "60.00%" as 60.
            const double va = Waarde(a.procent), vb = Waarde(b.procent);
            if (va != vb) return va > vb;
        }
        if (a.totaal != b.totaal) return a.totaal > b.totaal;
        return a.paarNummer < b.paarNummer;
    });
    QStringList waarden;
    // Ties are found on the text shown, so two rows with the same percentage share a place even
    // when their totals differ.
    for (const RangRij& r : rijen) waarden << (metProcent ? r.procent : r.mp);
    const QStringList plaatsen = ZetPlaatsen(waarden);
    for (size_t i = 0; i < rijen.size(); ++i) rijen[i].plaats = plaatsen[int(i)];
    return rijen;
}

// This layout is what Blok splits back on '|'.
QString LijstItem(const RangRij& r) { return r.paar + '|' + r.mp + '|' + r.procent; }

// Odd pair numbers count as north-south; a pair without a number (0) counts as east-west.
bool IsNoordZuid(const QString& paarTekst) { return PaarNummerVan(paarTekst) % 2 == 1; }

namespace {
// Data rows of one block from list items, with places on the percentage
// (on the total when no item has a percentage).
std::vector<TabelRij> Blok(const QStringList& items) {
    std::vector<TabelRij> rijen;
    QStringList waarden;
    bool metProcent = false;
    // Each block decides on its own whether it places on percentage or on total.
    for (const QString& item : items) metProcent |= item.section('|', 2, 2) != "-";
    for (const QString& item : items) {
        const QStringList d = item.split(QLatin1Char('|'));
        // The first cell is left empty here and filled with the place once all values are known.
        rijen.push_back({TabelRij::Data, {QString(), d.value(0), d.value(1), d.value(2)}});
        waarden << (metProcent ? d.value(2) : d.value(1));
    }
    const QStringList plaatsen = ZetPlaatsen(waarden);
    for (size_t i = 0; i < rijen.size(); ++i) rijen[i].cellen[0] = plaatsen[int(i)];
    return rijen;
}

TabelRij KopRij(const QString& kopRegel) {
    // The header is padded to and cut at four cells, matching the four cells of a data row.
    QStringList k = kopRegel.split(QLatin1Char('|'));
    while (k.size() < 4) k << QString();
    return {TabelRij::Kop, k.mid(0, 4)};
}
}  // namespace

std::vector<TabelRij> EenLijst(const QString& kopRegel, const QStringList& totaal) {
    std::vector<TabelRij> rijen{KopRij(kopRegel)};
    for (const TabelRij& r : Blok(totaal)) rijen.push_back(r);
    return rijen;
}

std::vector<TabelRij> TweeLijsten(const QString& kopRegel, const QStringList& noordZuid,
                                  const QStringList& oostWest, const QString& titelNZ,
                                  const QString& titelOW) {
    std::vector<TabelRij> rijen;
    // Layout: title, header, north-south rows, an empty row, title, header, east-west rows.
    rijen.push_back({TabelRij::Titel, {QString(), titelNZ, QString(), QString()}});
    rijen.push_back(KopRij(kopRegel));
    for (const TabelRij& r : Blok(noordZuid)) rijen.push_back(r);
    rijen.push_back({TabelRij::Leeg, {QString(), QString(), QString(), QString()}});
    rijen.push_back({TabelRij::Titel, {QString(), titelOW, QString(), QString()}});
    rijen.push_back(KopRij(kopRegel));
    for (const TabelRij& r : Blok(oostWest)) rijen.push_back(r);
    return rijen;
}

std::vector<int> PaginaKoppen(const std::vector<TabelRij>& tabel, int rij) {
    std::vector<int> koppen;
    const int n = int(tabel.size());
    // Row 0 and title or empty rows get no repeated heading.
    if (rij <= 0 || rij >= n || tabel[rij].soort == TabelRij::Titel || tabel[rij].soort == TabelRij::Leeg)
        return koppen;
    // The heading of a list starts at its title row; the one-list table has
    // its header at the top.
    int begin = 0;
    // Example: a two-list table with three north-south rows has its second title at row 6 and
    // header at 7; for row 9 this finds 6 and returns {6, 7}; in a one-list table begin stays 0
    // and only the header row 0 is returned.
    for (int r = rij - 1; r >= 0; --r)
        if (tabel[r].soort == TabelRij::Titel) {
            begin = r;
            break;
        }
    for (int r = begin; r < rij && (tabel[r].soort == TabelRij::Titel || tabel[r].soort == TabelRij::Kop); ++r)
        koppen.push_back(r);
    return koppen;
}

// --- HTML ----------------------------------------------------------------

QString HtmlNaam(const QString& wedstrijd) {
    QString n = wedstrijd;
    // "A:B" becomes "A -B".
    return n.replace(QLatin1Char(':'), QStringLiteral(" -"));
}

namespace {
// Integer division with both operands rounded half to even first.
int Deel(double a, int b) {
    // nearbyint under the default rounding mode rounds halves to even and the int division then
    // truncates: 10.5 / 3 gives 10 / 3 = 3, while 11.5 / 3 gives 12 / 3 = 4.
    return int(std::nearbyint(a)) / b;
}

// A system colour (beyond six hex digits) has no RGB value of its own: the
// text is written black, as the grid draws it.
QString HtmlKleur(qint64 bgr) {
    // Out-of-range values become 0, which prints as "000000" (black).
    if (bgr < 0 || bgr > 0xFFFFFF) bgr = 0;
    const QString hex = QString::number(bgr & 0xFFFFFF, 16).toUpper().rightJustified(6, '0');
    // The value holds blue, green, red from high byte to low, so its hex is swapped to red, green,
    // blue: 0x0000FF gives "0000FF" and then "FF0000".
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}
}  // namespace

QString HtmlUitslagTekst(const HtmlTabel& t, const QString& titel) {
    const QChar Q = QLatin1Char('"');
    // The title cell spans every column: the cells of the first row, or the width list when there
    // are no rows.
    const int kolommen = t.rijen.empty() ? int(t.kolomBreedte.size()) : int(t.rijen[0].size());
    QStringList r;
    r << "<!DOCTYPE html>" << "<html>" << "   <head>"
      << "   <meta charset=\"utf-8\">"
      << "   <title>" + Escape(titel) + "</title>" << "   </head>" << "   <body>"
      << QStringLiteral("   <table width=\"100%\" border=\"1\" cellspacing=\"0\">") << "<tr>"
      << QStringLiteral("     <td colspan=\"%1\"><h3><font face=\"Verdana\" size=\"2\"> &nbsp;%2</font></h3></td>")
             .arg(kolommen)
             .arg(Escape(titel))
      << "</tr>";
    const QString f = Escape(t.letterNaam);
    // The font size is a third of the letter size, e.g. 10 gives 3.
    const int s = Deel(t.letterGrootte, 3);
    for (size_t row = 0; row < t.rijen.size(); ++row) {
        r << "   <tr>";
        // The first kopRijen rows get the header background; other rows get each cell's own text
        // colour.
        const bool kop = int(row) < t.kopRijen;
        for (size_t c = 0; c < t.rijen[row].size(); ++c) {
            const HtmlCel& cel = t.rijen[row][c];
            // Widths are a fifteenth of the stored width, e.g. 1500 gives 100; a column without a
            // stored width gets 0.
            const int w = c < t.kolomBreedte.size() ? Deel(t.kolomBreedte[c], 15) : 0;
            QString a = QStringLiteral("left");
            QString tekst = Escape(cel.tekst);
            // Alignment 4 or 7 centres, 6 or 9 right-aligns with two non-breaking spaces after the
            // text, and anything else left-aligns with two before it.
            if (cel.uitlijning == 4 || cel.uitlijning == 7) {
                a = QStringLiteral("center");
            } else if (cel.uitlijning == 6 || cel.uitlijning == 9) {
                a = QStringLiteral("right");
                tekst += QStringLiteral("&nbsp;&nbsp;");
            } else {
                tekst.prepend(QStringLiteral("&nbsp;&nbsp;"));
            }
            QString regel = QStringLiteral("       <td width=") + Q + QString::number(w) + Q +
                            " align=" + Q + a + Q;
            if (kop)
                regel += QStringLiteral(" bgcolor=") + Q + '#' + HtmlKleur(t.kopKleur) + Q +
                         "><font face=" + Q + f + Q + " size=" + Q + QString::number(s) + Q + ">";
            else
                regel += QStringLiteral("><font face=") + Q + f + Q + " size=" + Q +
                         QString::number(s) + Q + " COLOR=" + Q + '#' + HtmlKleur(cel.kleur) + Q + ">";
            r << regel + tekst + "</font></td>";
        }
        r << "   </tr>";
    }
    r << "</table>" << "</body>" << "</html>";
    // The last line ends in CR LF too.
    return r.join(CrLf) + CrLf;
}

bool SchrijfHtmlUitslag(const HtmlTabel& tabel, const QString& titel, const QString& wedstrijd,
                        QString& pad, QString* fout) {
    const QString naam = HtmlNaam(wedstrijd);
    // When the name is refused, fout receives the name itself rather than a reason.
    if (!sys::isPlainFileName(naam + ".html")) {
        if (fout) *fout = naam;
        return false;
    }
    const QString map = sys::programPath(QStringLiteral("html"));
    // A folder that cannot be made is reported by its path.
    if (!QDir().mkpath(map)) {
        if (fout) *fout = map;
        return false;
    }
    // pad is set before writing, so the caller has it even when the write fails.
    pad = sys::resolveBelow(map, naam + ".html");
    return sys::writeFileAtomic(pad, HtmlUitslagTekst(tabel, titel).toUtf8(), fout);
}

// --- Export --------------------------------------------------------------

QString ExportMap(const QString& cvnMap, const QString& wedstrijd) {
    // An empty result tells Exporteer there is no export folder.
    if (cvnMap.trimmed().isEmpty() || !sys::isPlainFileName(wedstrijd)) return QString();
    return QDir(cvnMap).filePath(QStringLiteral("Pandel/") + wedstrijd);
}

ExportInhoud ExportBestanden(const ExportInvoer& in) {
    const QString W = in.wedstrijd;
    const QString B = QString::number(in.spellen);
    ExportInhoud inhoud;
    std::vector<ExportBestand>& uit = inhoud.bestanden;
    // The match file holds "Groep A", an empty line, then one line per pair.
    uit.push_back({W + ".txt", QStringList{QStringLiteral("Groep A"), QString()} + in.paren});
    uit.push_back({QStringLiteral("informatie.txt"), {QString::number(in.paren.size()), B}});
    uit.push_back({QStringLiteral("Naam.txt"), {W}});
    QStringList uitslagRegels;
    for (const RangRij& r : in.rangen) {
        // The grid's first row is skipped when there is one, and a ranked pair without a grid row
        // matching its text is left out.
        auto k = std::find_if(in.grid.begin() + (in.grid.empty() ? 0 : 1), in.grid.end(),
                              [&](const QStringList& g) { return g.value(0) == r.paar; });
        if (k == in.grid.end()) continue;
        QStringList velden{r.plaats};
        velden << *k;
        // The fields are the place, the grid row's cells, the total and the percentage; the pair
        // cell gets " [boards]", so place "(2)", pair "3" and 24 boards start "(2)~3 [24]~".
        velden[1] += " [" + B + "]";
        velden << r.mp << r.procent;
        uitslagRegels << velden.join(QLatin1Char('~'));
    }
    uit.push_back({W + ".uitslag", uitslagRegels});
    // The first line is '~' and one '9' per board; each pair line is "pair [boards]~99" followed
    // by one '0' per board.
    QStringList tweede{"~" + QString(in.spellen, QLatin1Char('9'))};
    for (const RangRij& r : in.rangen)
        tweede << r.paar + " [" + B + "]~99" + QString(in.spellen, QLatin1Char('0'));
    uit.push_back({W + ".uitslag_1", tweede});
    const QString alfabet = TaalTekst(141);
    // At most kMaxSpellen boards are read; an unreadable board is recorded even when some of its
    // rows were read, and a board without rows gets no file.
    for (int b = 1; b <= std::min(in.spellen, kMaxSpellen); ++b) {
        std::vector<SpelRij> rijen;
        const LeesUitkomst gelezen = LeesSpelUitslag(W, b, alfabet, rijen, int(in.paren.size()));
        if (gelezen.Kapot()) inhoud.onleesbaar.push_back({b, gelezen});
        if (rijen.empty()) continue;
        QStringList regels;
        for (const SpelRij& s : rijen) {
            // Each row gives eight lines: the pair text before and after its first '-', both
            // contracts in their stored form, both scores and both match points.
            regels << s.paar.section('-', 0, 0).trimmed() << s.paar.section('-', 1).trimmed()
                   << OpslagVorm(s.contractNZ, alfabet) << OpslagVorm(s.contractOW, alfabet)
                   << s.scoreNZ << s.scoreOW << s.mpNZ << s.mpOW;
        }
        uit.push_back({WedstrijdBestandsnaam(WedstrijdBestand::SpelExport, W, b), regels});
    }
    return inhoud;
}

namespace {

// Removes the file an earlier export left at `pad` for a board this export
// cannot copy, and waits until the removal is on disk: only then may the
// new files of the other boards land beside it, so that no stop leaves
// them new and this one old. "" when nothing the sibling program could
// read is left there (no file, or a folder), else why it is still there.
QString WisOudeExport(const QString& pad) {
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {};
    // lstat removes a link itself rather than following it; a missing file needs no removal, while
    // any other failure to look is returned as the reason.
    if (::lstat(naam.constData(), &st) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return QString();
    if (::unlink(naam.constData()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    // Syncing the folder makes the removal durable before the new files are written; failures to
    // open or sync it are not reported.
    const int map = ::open(QFile::encodeName(QFileInfo(pad).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (map >= 0) {
        ::fsync(map);
        ::close(map);
    }
    return QString();
}

// The failure box's line for a board not copied: which board, why its
// result file could not be read, and what the sibling program finds for
// it now: nothing, or (when `oudFout` says why it could not be removed)
// the file `oudPad` of an earlier export.
QString NietGekopieerdRegel(const OnleesbaarSpel& spel, const QString& oudPad, const QString& oudFout) {
    // The reason may span several lines; it is joined into one for the box.
    const QString waarom = LeesMelding(spel.waarom).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    const QString bord = QString::number(spel.bord);
    // The two texts differ in whether an earlier export's file is named with why it stayed.
    if (oudFout.isEmpty()) return VulIn(MetRegels(TaalTekst(328)), bord, waarom);
    return VulIn(MetRegels(TaalTekst(329)),
                 {{QLatin1Char('~'), bord}, {QLatin1Char('#'), waarom}, {QLatin1Char('$'), oudPad},
                  {QLatin1Char('*'), oudFout}});
}

}  // namespace

bool Exporteer(const QString& cvnMap, const ExportInvoer& invoer, QStringList& fouten) {
    const QString map = ExportMap(cvnMap, invoer.wedstrijd);
    // Fails when the match name gave no export folder or the sibling folder is not a folder.
    if (map.isEmpty() || !QFileInfo(cvnMap).isDir()) {
        // Without an export folder (no plain match name) the folder it would
        // have been is named; otherwise the missing sibling folder.
        fouten << (map.isEmpty() ? QDir(cvnMap).filePath(QStringLiteral("Pandel/") + invoer.wedstrijd) : cvnMap);
        return false;
    }
    if (!QDir().mkpath(map)) {
        fouten << map;
        return false;
    }
    const ExportInhoud inhoud = ExportBestanden(invoer);
    // Each unreadable board adds a line to fouten, so the export returns false even when all other
    // files get written.
    for (const OnleesbaarSpel& spel : inhoud.onleesbaar) {
        const QString oud = QDir(map).filePath(
            WedstrijdBestandsnaam(WedstrijdBestand::SpelExport, invoer.wedstrijd, spel.bord));
        fouten << NietGekopieerdRegel(spel, oud, WisOudeExport(oud));
    }
    // The files are written together, so that the export waits for the
    // disk twice in all rather than twice per file.
    QList<sys::FileContent> bestanden;
    for (const ExportBestand& b : inhoud.bestanden) {
        QByteArray data;
        // Each line is encoded as cp1252 and ends in CR LF, the last one included.
        for (const QString& r : b.regels) data += sys::encodeCp1252(r) + "\r\n";
        bestanden.append({QDir(map).filePath(b.naam), data});
    }
    // The write's failures join fouten; success means no line was added anywhere.
    fouten << sys::writeFilesAtomic(bestanden);
    return fouten.isEmpty();
}

// --- Mail ----------------------------------------------------------------

bool OverslaanAdres(const QString& adres) {
    const QString a = adres.trimmed().toLower();
    // Compared lower-case as substrings, so both spellings are skipped wherever they appear in the
    // address.
    return a.isEmpty() || a.contains(QLatin1String("no_replay")) ||
           a.contains(QLatin1String("no_reply"));
}

QString MailTekst(const QString& naam, const QString& wedstrijd, const QString& eigenaar) {
    QString t = TaalTekst(157);
    // Each '|' in the template becomes CR LF, which UitslagAdreslijst splits on again.
    t.replace(QLatin1Char('|'), CrLf);
    return VulIn(t, {{QLatin1Char('~'), naam}, {QLatin1Char('#'), wedstrijd}, {QLatin1Char('*'), eigenaar}});
}

MailUitkomst VerstuurUitslag(const QStringList& lijst, const QString& wedstrijd,
                             const QString& eigenaar,
                             const std::function<bool(const QString&, const QString&)>& stuur) {
    MailUitkomst u;
    for (const QString& item : lijst) {
        const QString naam = item.section(QLatin1Char('|'), 0, 0).trimmed();
        const QString adres = item.section(QLatin1Char('|'), 1, 1).trimmed();
        const QString wie = naam + QStringLiteral(" <") + adres + QLatin1Char('>');
        if (OverslaanAdres(adres)) {
            ++u.overgeslagen;
            // The text differs for an empty and for a no-reply address; its '~' is replaced by
            // "name <address>".
            u.overgeslagenWie << TaalTekst(adres.isEmpty() ? 382 : 383).replace(QLatin1Char('~'), wie);
            continue;
        }
        // After the first failed send the remaining sendable addresses are only listed as not
        // tried; skipped ones still count as skipped.
        if (u.mislukt) {
            u.nietGeprobeerd << wie;
            continue;
        }
        if (!stuur(adres, MailTekst(naam, wedstrijd, eigenaar))) {
            u.mislukt = true;
            u.misluktWie = wie;
            continue;
        }
        ++u.verstuurd;
    }
    return u;
}

QStringList UitslagAdreslijst(const QStringList& lijst, const QString& wedstrijd,
                              const QString& eigenaar, const QString& htmlPad, int& overgeslagen) {
    overgeslagen = 0;
    QString adressen;
    QString laatsteNaam;
    for (const QString& item : lijst) {
        const QString adres = item.section(QLatin1Char('|'), 1, 1);
        // The mail text is addressed to the last item's name, even when that item's address is
        // skipped; an empty list gives an empty name.
        laatsteNaam = item.section(QLatin1Char('|'), 0, 0).trimmed();
        if (OverslaanAdres(adres))
            ++overgeslagen;
        else
            adressen += adres.trimmed() + QStringLiteral("; ");
    }
    QStringList regels = MailTekst(laatsteNaam, wedstrijd, eigenaar).split(CrLf);
    // After the mail text: an empty line, a rule of 39 '=', the address line, an empty line and
    // the HTML page's path.
    regels << QString() << QString(39, QLatin1Char('=')) << adressen << QString() << htmlPad;
    return regels;
}

}  // namespace uitslag
