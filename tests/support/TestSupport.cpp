/*
 * Gives each test a temporary program folder through DROVIK_HOME, and writes, reads and damages
 * files in it. ZetInPlaats reads the file before replacing it, because the cut-off form is made
 * from the old content.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cstdlib>

#include <sys/stat.h>

#include "system/SingleInstance.h"

namespace testsupport {

TempHome::TempHome() {
    // Whether the variable was set is kept apart from its value, so the destructor can unset it
    // rather than leave it empty.
    hadPrevious_ = qEnvironmentVariableIsSet("DROVIK_HOME");
    previous_ = qgetenv("DROVIK_HOME");
    qputenv("DROVIK_HOME", dir_.path().toLocal8Bit());
}

TempHome::~TempHome() {
    // A lock the code under test took in this folder goes before the folder.
    sys::releaseProgramLock();
    if (hadPrevious_)
        qputenv("DROVIK_HOME", previous_);
    else
        qunsetenv("DROVIK_HOME");
}

void WriteTestFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(data);
}

void ZetInPlaats(const QString& path, InPlaats wat) {
    const QByteArray inhoud = ReadTestFile(path, QByteArray());
    // A file that was already absent counts as removed.
    QVERIFY2(QFile::remove(path) || !QFileInfo::exists(path), qPrintable(path));
    switch (wat) {
    case InPlaats::Map: QVERIFY(QDir().mkpath(path)); break;
    case InPlaats::Fifo: QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); break;
    case InPlaats::Afgekapt: {
        // Example: "ab\r\ncdef\r\n" loses its final line end, the last line "cdef" starts at 4,
        // and keeping half of it gives "ab\r\ncd"; a last line shorter than two bytes fails the
        // test.
        const QByteArray heel = inhoud.endsWith("\r\n") ? inhoud.chopped(2) : inhoud;
        const qsizetype begin = heel.lastIndexOf('\n') + 1;
        QVERIFY2(heel.size() - begin >= 2, qPrintable(path));
        WriteTestFile(path, heel.left(begin + (heel.size() - begin) / 2));
        break;
    }
    case InPlaats::Vreemd: {
        static const char vreemd[] = "\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe~~~\r\n";
        // The length leaves out only the terminating zero, so the zero bytes inside the string are
        // written too.
        WriteTestFile(path, QByteArray(vreemd, sizeof vreemd - 1));
        break;
    }
    }
}

void OverfillSettingsFile(const QString& path) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::Append), qPrintable(path));
    f.write("; " + QByteArray(3000, 'x') + "\r\n");
}

QByteArray ReadTestFile(const QString& path, const QByteArray& whenMissing) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : whenMissing;
}

}  // namespace testsupport
