// Export benchmark: a finished match of 40 pairs and 48 boards, its files
// in a program folder on disk, is exported from the real results overview
// window into the sibling program's folder. Prints one line
//   export: click N ms, W disk waits ...
// with the wall time of the median click in milliseconds and the number of
// waits for the disk (fsync, fdatasync, syncfs, sync) that click made. The
// first click makes the export files, the later ones replace them. Run it
// with tests/support/slow_disk.c preloaded and SLOW_DISK_MS set to see the
// click on a slow disk. Runs unattended: the program stops itself after two
// minutes, and a prompt other than the one that says the export is done is
// reported. "--quick" clicks twice instead of five times.
#include <QApplication>
#include <QDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"

#include "platform/App.h"
#include "platform/Events.h"
#include "platform/prompts/Prompt.h"
#include "results/frmVeldom12.h"
#include "results/WedstrijdBestanden.h"
#include "shared/BasVeldom.h"
#include "support/MailTxtFixture.h"
#include "support/TestSupport.h"

// Every call that waits for the disk is counted on its way to the C library
// (or to a shim preloaded in front of it). Calls from any thread count.
namespace {
std::atomic<int> g_schijfWachten{0};

template <typename F>
F Echt(F, const char* naam) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, naam));
}
}  // namespace

extern "C" {
int fsync(int fd) {
    static auto echt = Echt(&fsync, "fsync");
    ++g_schijfWachten;
    return echt(fd);
}
int fdatasync(int fd) {
    static auto echt = Echt(&fdatasync, "fdatasync");
    ++g_schijfWachten;
    return echt(fd);
}
int syncfs(int fd) {
    static auto echt = Echt(&syncfs, "syncfs");
    ++g_schijfWachten;
    return echt(fd);
}
void sync() {
    static auto echt = Echt(&sync, "sync");
    ++g_schijfWachten;
    echt();
}
}

namespace {

using namespace uitslag;

const QString W = QStringLiteral("Bench");
constexpr int Paren = 40;
constexpr int Spellen = 48;

// A finished match: every board played at every table, matchpoints in the
// grid, result and export files written.
bool MaakWedstrijd() {
    QStringList paren;
    for (int p = 1; p <= Paren; ++p)
        paren << QStringLiteral("%1. Speler %2a - Speler %2b").arg(p, 2, 10, QChar('0')).arg(p);
    if (!SchrijfParen(W, paren) || !SchrijfSpellenAantal(W, Spellen) || !SchrijfKlaar(W, QString(Spellen, '1')))
        return false;
    std::vector<QStringList> grid{{QString()}};
    for (int b = 1; b <= Spellen; ++b) grid[0] << QString::number(b);
    for (int p = 0; p < Paren; ++p) {
        QStringList rij{paren[p]};
        for (int b = 1; b <= Spellen; ++b) rij << QString::number((p * 7 + b * 3) % 39);
        grid.push_back(rij);
    }
    grid.push_back(QStringList(Spellen + 1, QString()));
    if (!SchrijfOverzicht(W, grid)) return false;
    const QString alfabet = TaalTekst(141);
    for (int b = 1; b <= Spellen; ++b) {
        std::vector<SpelRij> rijen;
        for (int t = 0; t < Paren / 2; ++t)
            rijen.push_back({QStringLiteral("%1 - %2").arg(2 * t + 1).arg(2 * t + 2), "3S=", "", "140", "-140",
                             QString::number((t + b) % 39), QString::number(38 - (t + b) % 39)});
        QString fout;
        if (!BewaarSpel(W, b, rijen, alfabet, true, &fout)) {
            std::fprintf(stderr, "board %d not written: %s\n", b, qPrintable(fout));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bench::TijdGrens tijdGrens("bench_export", std::chrono::minutes(2));
    bench::GeenVragen geenVragen;
    const int Klikken = argc > 1 && std::string_view(argv[1]) == "--quick" ? 2 : 5;
    bench::Programma programma(argc, argv);
    testsupport::TempHome& home = bench::Programma::home();
    if (!MaakWedstrijd()) return 1;
    CvnMap = home.file(QStringLiteral("Corvani"));
    CvnSerie = TaalTekst(49) + " 6 " + TaalTekst(50);
    if (!QDir().mkpath(CvnMap) || !ToonUitslagOverzicht(W)) return 1;
    frmVeldom12Form& f = frmVeldom12();
    platform::DoEvents();

    std::vector<double> ms;
    std::vector<int> wachten;
    const QString klaar = TaalTekst(187) + " 6 " + TaalTekst(146);
    for (int k = 0; k < Klikken; ++k) {
        geenVragen.script().answer(platform::vbOK);
        ::sync();  // every click starts from a clean disk
        const int voor = g_schijfWachten;
        const auto start = std::chrono::steady_clock::now();
        f.cmdExporteer.Click();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        wachten.push_back(g_schijfWachten - voor);
        if (geenVragen.script().prompts().isEmpty() || geenVragen.script().last().text != klaar) {
            std::fprintf(stderr, "click %d: the export did not say it was done\n", k + 1);
            return 1;
        }
    }
    const int bestanden = int(QDir(CvnMap + "/Pandel/" + W).entryList(QDir::Files).size());
    std::vector<double> gesorteerd = ms;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    const size_t midden = size_t(std::find(ms.begin(), ms.end(), gesorteerd[gesorteerd.size() / 2]) - ms.begin());
    std::printf("export: click %.0f ms, %d disk waits (median of %d clicks; first %.0f ms, worst %.0f ms; %d files,"
                " %d pairs, %d boards; slow disk %s)\n",
                ms[midden], wachten[midden], Klikken, ms.front(), gesorteerd.back(), bestanden, Paren, Spellen,
                qEnvironmentVariableIsEmpty("SLOW_DISK_MS") ? "off" : qPrintable(qEnvironmentVariable("SLOW_DISK_MS") + " ms"));
    platform::Unload(f);
    platform::DoEvents();
    return geenVragen.Rapporteer() ? 0 : 1;
}
