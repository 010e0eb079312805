// The forms layer (src/platform) includes nothing of the program but the
// system layer below it, and the system layer (src/system) nothing at all:
// no file names a header from a folder above it, directly or through "..".
// The build refuses an include from the system layer into the forms layer,
// naming the file, as it refuses any include upwards. And the build's
// include wall refuses, in any folder, an include that climbs out of it
// with "..".
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every include of the files under `folder` that reaches outside it, as
// "file: include".
QStringList IncludesOutside(const QString& folder, const QStringList& programFolders) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
    QStringList found;
    QDirIterator it(folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            found << file + ": unreadable";
            continue;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        for (const QString& line : lines) {
            const auto m = include.match(line);
            if (!m.hasMatch()) continue;
            const QString path = m.captured(1);
            const QString first = path.section('/', 0, 0);
            if (path.contains("..") || programFolders.contains(first))
                found << QFileInfo(file).fileName() + ": " + path;
        }
    }
    return found;
}

// Runs the build's include wall on a folder holding one source file,
// `pad` (by default Venster.cpp at its top), with the wall's two
// exceptions: `qtPrivate` lets that file include Qt's private headers,
// `dialogen` names the subfolder where Qt's dialogs may be included. False
// when the wall refuses, with its message in `melding`.
bool WallLaatToe(const QByteArray& bron, QString& melding, bool qtPrivate = false,
                 const QString& pad = QStringLiteral("Venster.cpp"), const QString& dialogen = QString()) {
    QTemporaryDir dir;
    QDir().mkpath(QFileInfo(dir.filePath(pad)).path());
    QFile f(dir.filePath(pad));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bron);
    f.close();
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(DROVIK_CMAKE), {"-DFOLDER=" + dir.path(), "-DSTAMP=" + dir.filePath("stamp"),
                                                "-DQT_PRIVATE_ALLOWED=" + (qtPrivate ? pad : QString()),
                                                "-DDIALOGS_ALLOWED=" + dialogen, "-P",
                                                QStringLiteral(DROVIK_INCLUDE_WALL)});
    if (!cmake.waitForFinished(60000)) return false;
    melding = QString::fromUtf8(cmake.readAll());
    return cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0 && QFile::exists(dir.filePath("stamp"));
}

// Compiles `bron` (syntax only) as a file of a layer whose include path is
// `includes` (folders parted by ":"), the way the build compiles that
// layer's files; false when the compiler refuses it, with its message in
// `melding`.
bool CompileertAls(const char* includes, const QByteArray& bron, QString& melding, const QStringList& extra = {}) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Geplant.cpp");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bron);
    f.close();
    QStringList args{"-std=c++20", "-fPIC", "-fsyntax-only"};
    for (const QString& folder : QString::fromUtf8(includes).split(':', Qt::SkipEmptyParts))
        args << "-I" + folder;
    args << extra;
    args << file;
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral(DROVIK_CXX), args);
    if (!compiler.waitForFinished(120000)) return false;
    melding = QString::fromUtf8(compiler.readAll());
    return compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0;
}

// The include options (-I, -isystem) the build compiles a source file
// with, from the build's compile_commands.json; `bron` is its path under
// src/.
QStringList IncludeOptiesVan(const QString& bron) {
    QFile f(QStringLiteral(DROVIK_COMPILE_COMMANDS));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString pad = QStringLiteral(DROVIK_SOURCE_DIR) + "/src/" + bron;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        if (o.value("file").toString() != pad) continue;
        const QStringList woorden = QProcess::splitCommand(o.value("command").toString());
        QStringList opties;
        for (int i = 0; i < woorden.size(); ++i) {
            const QString& w = woorden.at(i);
            if ((w == "-isystem" || w == "-I") && i + 1 < woorden.size())
                opties << w << woorden.at(++i);
            else if (w.startsWith("-I") || w.startsWith("-isystem"))
                opties << w;
        }
        return opties;
    }
    return {};
}

}  // namespace

class TestLayer : public QObject {
    Q_OBJECT
private slots:
    void platformIncludesNothingOfTheProgram() {
        const QDir src(QStringLiteral(DROVIK_SOURCE_DIR) + "/src");
        QStringList programFolders = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        programFolders.removeAll("platform");
        programFolders.removeAll("system");  // the layer it stands on
        for (const char* known : {"shared", "main", "output", "resources"})
            QVERIFY2(programFolders.contains(known), known);
        const QStringList outside = IncludesOutside(src.filePath("platform"), programFolders);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    }

    void systemIncludesNothingAboveIt() {
        const QDir src(QStringLiteral(DROVIK_SOURCE_DIR) + "/src");
        QStringList above = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(above.removeAll("system") == 1);
        for (const char* known : {"platform", "shared", "main", "resources"})
            QVERIFY2(above.contains(known), known);
        const QStringList outside = IncludesOutside(src.filePath("system"), above);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    }

    // A file of the system layer that includes a header of the forms layer
    // does not compile, and the compiler names the file; its own headers it
    // includes. (The forms layer's own files include both, as they build.)
    void theBuildRefusesAnIncludeFromTheSystemLayerIntoTheFormsLayer() {
        QString melding;
        QVERIFY2(CompileertAls(DROVIK_SYSTEM_INCLUDES, "#include \"system/Paths.h\"\n", melding), qPrintable(melding));
        for (const QByteArray& regel : {QByteArray("#include \"platform/Form.h\""), QByteArray("#include <platform/Screen.h>")}) {
            QVERIFY2(!CompileertAls(DROVIK_SYSTEM_INCLUDES, "#include \"system/Paths.h\"\n" + regel + "\n", melding),
                     regel.constData());
            // The header is not found at all (gcc and clang say so in
            // their own words), not merely broken further down.
            const QString kop = QString::fromUtf8(regel.mid(10, regel.size() - 11));
            const QRegularExpression nietGevonden(QRegularExpression::escape(kop) + "'?(: No such file| file not found)");
            QVERIFY2(melding.contains("Geplant.cpp") && melding.contains(nietGevonden), qPrintable(melding));
        }
    }

    // Qt's private and platform headers reach the adapter alone: included
    // from a file of the forms layer they are not found, while the
    // adapter's own files have them; and the build's wall refuses them by
    // name in any file it was not told is the adapter, however the path is
    // spelled.
    void qtPrivateHeadersReachOnlyTheAdapter() {
        const QStringList vensterlaag = IncludeOptiesVan("platform/Form.cpp");
        const QStringList adapter = IncludeOptiesVan("platform/prompts/QtInternals.cpp");
        QVERIFY2(!vensterlaag.isEmpty() && !adapter.isEmpty(), DROVIK_COMPILE_COMMANDS);
        QString melding;
        for (const QByteArray& kop : {QByteArray("qpa/qwindowsysteminterface.h"), QByteArray("private/qguiapplication_p.h")}) {
            const QByteArray regel = "#include <" + kop + ">\n";
            QVERIFY2(CompileertAls("", regel, melding, adapter), qPrintable(melding));
            QVERIFY2(!CompileertAls("", "#include \"platform/Form.h\"\n" + regel, melding, vensterlaag),
                     kop.constData());
            const QRegularExpression nietGevonden(QRegularExpression::escape(QString::fromUtf8(kop)) +
                                                  "'?(: No such file| file not found)");
            QVERIFY2(melding.contains("Geplant.cpp") && melding.contains(nietGevonden), qPrintable(melding));
        }
        for (const QByteArray& regel : {QByteArray("#include <qpa/qplatformintegration.h>"),
                                       QByteArray("  #  include \"private/qwidget_p.h\""),
                                       QByteArray("#include <QtGui/6.4.2/QtGui/private/qguiapplication_p.h>"),
                                       QByteArray("#include <qguiapplication_p.h>")}) {
            QVERIFY2(!WallLaatToe("#include <QString>\n" + regel + "\n", melding), regel.constData());
            QVERIFY2(melding.contains("Venster.cpp") && melding.contains("adapter"), qPrintable(melding));
            QVERIFY2(WallLaatToe("#include <QString>\n" + regel + "\n", melding, true), qPrintable(melding));
        }
        QVERIFY2(WallLaatToe("#include <QPlatformSurfaceEvent>\n#include \"platform/prompts/QtInternals.h\"\n", melding),
                 qPrintable(melding));
    }

    // A box is shown through the forms layer's prompts, which run it under
    // the key rule: the build refuses any of Qt's dialogs, or a module
    // header that brings them all, outside the prompts' own folder.
    void theBuildRefusesADialogOutsideThePrompts() {
        QString melding;
        for (const QByteArray& regel : {QByteArray("#include <QMessageBox>"), QByteArray("#include <QtWidgets/QFileDialog>"),
                                       QByteArray("  #  include \"QInputDialog\""), QByteArray("#include <QDialog>"),
                                       QByteArray("#include <QtWidgets>"), QByteArray("#include <QPrintDialog>")}) {
            QVERIFY2(!WallLaatToe("#include <QString>\n" + regel + "\n", melding), regel.constData());
            QVERIFY2(melding.contains("Venster.cpp") && melding.contains("prompts"), qPrintable(melding));
            QVERIFY2(!WallLaatToe(regel + "\n", melding, false, "vensters/Venster.cpp", "prompts"), regel.constData());
            QVERIFY2(WallLaatToe(regel + "\n", melding, false, "prompts/Venster.cpp", "prompts"), qPrintable(melding));
        }
        QVERIFY2(WallLaatToe("#include <QDialogButtonBox>\n#include <QWidget>\n", melding), qPrintable(melding));
    }

    // The check itself sees an include of program code, quoted or through "..".
    void theCheckFindsProgramIncludes() {
        QTemporaryDir dir;
        QFile f(dir.filePath("Voorbeeld.cpp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#include \"system/Paths.h\"\n#include <QString>\n"
                "#include \"shared/Ini.h\"\n  #  include <main/frmVeldom01.h>\n#include \"../x.h\"\n");
        f.close();
        const QStringList outside = IncludesOutside(dir.path(), {"shared", "main"});
        QCOMPARE(outside, QStringList({"Voorbeeld.cpp: shared/Ini.h", "Voorbeeld.cpp: main/frmVeldom01.h",
                                       "Voorbeeld.cpp: ../x.h"}));
    }

    // An include of another folder through ".." is refused by the build,
    // quoted or not, however it is spaced; an include that names its folder
    // passes.
    void theBuildRefusesAnIncludeThatClimbsOut() {
        QString melding;
        QVERIFY2(WallLaatToe("#include \"results/Score.h\"\n#include <QString>\n", melding), qPrintable(melding));
        for (const QByteArray& regel : {QByteArray("#include \"../main/frmVeldom01.h\""), QByteArray("  #  include <../shared/Ini.h>"),
                                       QByteArray("#include \"deal/../main/Opstart.h\"")}) {
            QVERIFY2(!WallLaatToe("#include <QString>\n" + regel + "\n", melding), regel.constData());
            QVERIFY2(melding.contains("Venster.cpp") && melding.contains(".."), qPrintable(melding));
        }
    }
};

QTEST_MAIN(TestLayer)
#include "test_layer.moc"
