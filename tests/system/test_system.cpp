/*
 * Tests system helpers: finding a default network route in route-table files, locating the desktop
 * folder from XDG settings, the single-instance lock and the program folder. The route tests give
 * hasDefaultRoute an IPv4 and an IPv6 table path written by put, with a missing path for the table
 * not under test. EnvVar changes HOME and XDG_CONFIG_HOME for one scope so desktopFolder reads a
 * temporary configuration. The lock tests use TempHome, whose folder holds drovik.lock.
 */
#include <QtTest>

#include "system/Desktop.h"
#include "system/Online.h"
#include "system/Paths.h"
#include "system/SingleInstance.h"
#include "support/TestSupport.h"

using namespace sys;

namespace {

// Column header line in the layout of the Linux /proc/net/route table.
const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

QString put(const QTemporaryDir& dir, const char* name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // The open result is not checked, so a failed write shows up later as a wrong test result.
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

// Sets an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const QString& value) : name_(name), old_(qgetenv(name)),
                                                     had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    // On scope exit the variable is restored to its old value, or removed if it was not set
    // before.
    ~EnvVar() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
private:
    // Only the pointer is kept, so the name must live longer than the EnvVar; the tests pass
    // string literals.
    const char* name_;
    QByteArray old_;
    bool had_;
};

}  // namespace

class TestSystem : public QObject {
    Q_OBJECT
private slots:
    void defaultRouteMeansOnline() {
        QTemporaryDir dir;
        const QString none = dir.filePath("missing");
        const QString v4 = put(dir, "route", QByteArray(kRouteHeader) +
            "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
            "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
        QVERIFY(hasDefaultRoute(v4, none));
        const QString local = put(dir, "local", QByteArray(kRouteHeader) +
            "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
            "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n");
        // Here the default row's flags are 0002, without the up bit.
        QVERIFY(!hasDefaultRoute(local, none));  // default route not up
        QVERIFY(!hasDefaultRoute(none, none));
        // Unreadable text with no valid rows must not count as a route.
        QVERIFY(!hasDefaultRoute(put(dir, "garbage", "\x01\x02 nonsense\n\n"), none));
    }
    void ipv6DefaultRouteCountsButNotTheLoopbackReject() {
        QTemporaryDir dir;
        const QString none = dir.filePath("missing");
        const QByteArray zero(32, '0');
        const QString reject = put(dir, "r6", zero + " 00 " + zero + " 00 " + zero +
                                                  " ffffffff 00000001 00000000 00200200       lo\n");
        QVERIFY(!hasDefaultRoute(none, reject));
        const QString up = put(dir, "u6", zero + " 00 " + zero + " 00 fe800000000000000000000000000001"
                                              " 00000400 00000001 00000000 00000003   wlan0\n");
        QVERIFY(hasDefaultRoute(none, up));
    }

    void desktopFromUserDirsFile() {
        QTemporaryDir home;
        EnvVar h("HOME", home.path());
        EnvVar c("XDG_CONFIG_HOME", home.path() + "/cfg");
        QDir().mkpath(home.path() + "/cfg");
        put(home, "cfg/user-dirs.dirs",
            "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n");
        QCOMPARE(desktopFolder(), home.path() + "/Bureaublad");
        QVERIFY(QFileInfo(home.path() + "/Bureaublad").isDir());
    }
    void desktopFallsBackToHomeDesktop() {
        QTemporaryDir home;
        EnvVar h("HOME", home.path());
        EnvVar c("XDG_CONFIG_HOME", home.path() + "/none");
        QCOMPARE(desktopFolder(), home.path() + "/Desktop");
        QDir().mkpath(home.path() + "/none");
        // A value that is neither absolute nor based on $HOME is ignored, and the fallback stays
        // home/Desktop.
        put(home, "none/user-dirs.dirs", "XDG_DESKTOP_DIR=relative/path\n");
        QCOMPARE(desktopFolder(), home.path() + "/Desktop");
    }

    void secondCopyIsRefusedUntilTheFirstEnds() {
        testsupport::TempHome home;
        {
            SingleInstance first;
            QVERIFY(first.tryAcquire());
            // Calling tryAcquire again on the object that already holds the lock still succeeds.
            QVERIFY(first.tryAcquire());
            QVERIFY(QFileInfo::exists(first.lockPath()));
            SingleInstance second;
            QVERIFY(!second.tryAcquire());
        }
        SingleInstance third;
        QVERIFY(third.tryAcquire());
    }
    // The program lock follows the program folder and is gone, file and all,
    // before a test's folder is removed; a second copy stays refused meanwhile.
    void programLockFollowsTheProgramFolder() {
        // The test fails if any warning mentioning the lock file is logged.
        QTest::failOnWarning(QRegularExpression("lock file"));
        QString eerste;
        {
            testsupport::TempHome home;
            QVERIFY(acquireProgramLock());
            QVERIFY(acquireProgramLock());
            eerste = home.file("drovik.lock");
            QVERIFY(QFileInfo::exists(eerste));
            // A separate SingleInstance is refused while the program lock is held.
            QVERIFY(!SingleInstance().tryAcquire());
        }
        testsupport::TempHome home;
        QVERIFY(acquireProgramLock());
        QVERIFY(QFileInfo::exists(home.file("drovik.lock")));
        QVERIFY(!SingleInstance().tryAcquire());
        releaseProgramLock();
        QVERIFY(!QFileInfo::exists(home.file("drovik.lock")));
        // After releaseProgramLock removes the file, a new instance gets the lock.
        QVERIFY(SingleInstance().tryAcquire());
    }

    void lockLeftByADeadProcessIsTakenOver() {
        testsupport::TempHome home;
        // A lock file naming a process id that does not run.
        QFile f(home.file("drovik.lock"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The lock file holds a process id, a program name and this machine's host name; the id
        // belongs to no running process.
        f.write("999999\ntest_system\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        SingleInstance instance;
        QVERIFY(instance.tryAcquire());
    }

    void programFolderWithoutDrovikHomeIsTheWritableExecutableFolder() {
        testsupport::TempHome home;
        // With DROVIK_HOME unset, the program folder is the folder of the test executable.
        qunsetenv("DROVIK_HOME");
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TestSystem)
#include "test_system.moc"
