// The program as a user gets it: installed under a prefix, started from another folder by a
// user whose home is still empty.
#include "gui_fixture.h"

#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/file_places.h"
#include "document/file_io.h"
#include "materials/material_library.h"
#include "report/qt_picture_catalogue.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace qor::test {

namespace {

// Every library kind whose file a first start is checked to write byte for byte.
constexpr MaterialLibraryKind kKinds[] = {MaterialLibraryKind::Emissivity, MaterialLibraryKind::Conductivity,
                                          MaterialLibraryKind::InsulatorConductivity,
                                          MaterialLibraryKind::SpecificHeat};

// Encodes the path with Qt's file-name encoding, so non-ASCII folder names reach the file system
// correctly.
std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

struct Run {
    int exitCode;
    QString output;
};

// Runs a program in the given folder with stdout and stderr merged, waiting up to 60 seconds; the
// exit code and output are whatever QProcess holds then.
Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

} // namespace

// Installs the build once into a temporary prefix, then checks that the installed copy finds its
// own places, creates the libraries under HOME and writes nothing in the folder it starts from.
class InstalledTests : public GuiFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpCase();
        SetProgramIdentity();
        QVERIFY(prefix_.isValid() && home_.isValid());
        // cmake --install copies the build into prefix_, and its merged output is printed on
        // failure.
        const Run install = RunProgram(QStringLiteral(QOR_CMAKE_COMMAND),
                                       {"--install", QOR_BINARY_DIR, "--prefix", prefix_.path()}, QDir::currentPath());
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        // A user who never ran the program: nothing in the home folder, no XDG overrides.
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        // The places found from the installed bin folder are shared by the tests below.
        places_ = FindFilePlaces(Bin());
    }
    void cleanupTestCase() { TearDownCase(); }
    void cleanup() { CheckModalsAfterTest(); }

    void theInstalledProgramFindsItsOwnPlaces()
    {
        QVERIFY(places_.installed);
        // Pictures come from the prefix's share folder, and the user's files from HOME's data
        // folder.
        QCOMPARE(places_.grafDir, QDir::cleanPath(prefix_.path() + "/share/qor/Graf"));
        QCOMPARE(places_.filesDir, home_.path() + "/.local/share/QOR/QOR");
        // Run from the build folder it keeps working where it is started.
        const FilePlaces build = FindFilePlaces(QStringLiteral(QOR_BINARY_DIR "/src/app"));
        QVERIFY(!build.installed);
        QCOMPARE(build.filesDir, QDir::currentPath());
        QCOMPARE(build.grafDir, QDir::currentPath() + "/Graf");
    }

    void aFirstStartCreatesTheLibrariesInTheDataFolderAndShowsThePictures()
    {
        {
            // The block destroys the app before the pictures are checked.
            CQORApp app(AppOptions{places_.filesDir, places_.grafDir, home_.path() + "/.config/QOR/QOR.conf"});
            app.Start({});
            QVERIFY(QTest::qWaitForWindowExposed(&app.Frame()));
            // The libraries are the built-in lists, byte for byte.
            for (const MaterialLibraryKind kind : kKinds) {
                const MaterialLibrary builtin = BuiltinMaterialLibrary(kind);
                // Each library file must equal its encoded built-in caption and records; a missing
                // file reads as nullopt and also fails.
                QCOMPARE(ReadFileBytes(MaterialLibraryPath(ToPath(places_.filesDir), kind)),
                         std::optional(EncodeMaterialLibrary(builtin.caption, builtin.records)));
            }
            QCOMPARE(app.Doc().WorkDir, ToPath(places_.filesDir).string());
        }
        // Every picture the source tree has is read from the installed folder.
        const QtPictureCatalogue pictures(places_.filesDir, places_.grafDir);
        int shown = 0;
        // Only pictures that exist in the source tree are checked, and shown must be positive so
        // an empty match cannot pass.
        for (const char* name : QtPictureCatalogue::GrafFileNames())
            if (QFile::exists(QStringLiteral(QOR_SOURCE_DIR "/resources/Graf/") + name)) {
                QVERIFY2(!pictures.FormulaImage(name).IsEmpty(), name);
                ++shown;
            }
        QVERIFY(shown > 0);
        // Nothing was written where the program was started.
        QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void theInstalledProgramStartedFromAnEmptyFolderLeavesItUntouched()
    {
        // Separate empty start and home folders keep this child process apart from the in-process
        // tests.
        QTemporaryDir start;
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        // The offscreen platform lets the program start without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess qor;
        qor.setProcessEnvironment(environment);
        qor.setWorkingDirectory(start.path());
        qor.start(Bin() + "/qor");
        QVERIFY(qor.waitForStarted());
        const QString libraries = home.path() + "/.local/share/QOR/QOR";
        // Waits up to 30 seconds for the four .mat libraries to appear under the new home, then
        // stops the program.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(libraries).entryList({"*.mat"}).size(), 4, 30000);
        qor.terminate();
        qor.waitForFinished();
        QCOMPARE(QDir(start.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void theInstalledRendererDrawsFromAnEmptyFolder()
    {
        QTemporaryDir start;
        // --version must exit 0 and print only its one line.
        const Run version = RunProgram(Bin() + "/qor", {"--version"}, start.path());
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.output, QString("QOR 4.32\n"));
        // The installed renderer writes example 1 to p2.png, and nothing else may appear in the
        // start folder.
        const Run render = RunProgram(Bin() + "/qor-render", {"--example", "1", "-o", "p2.png"}, start.path());
        QVERIFY2(render.exitCode == 0, qPrintable(render.output));
        QCOMPARE(QDir(start.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"p2.png"});
        // The same page as the build's renderer draws with the pictures of the source tree, and
        // not the page it draws without them.
        QTemporaryDir elsewhere;
        const QString built = QStringLiteral(QOR_BINARY_DIR "/src/cli/qor-render");
        const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
        // The build's renderer draws the same example twice: once with the source tree's pictures,
        // once with an empty folder as --graf.
        for (const auto& [grafDir, name] : {std::pair{graf, "with.png"}, std::pair{elsewhere.path(), "without.png"}})
            QCOMPARE(RunProgram(built, {"--example", "1", "--graf", grafDir, "-o", name}, elsewhere.path()).exitCode, 0);
        const QImage page(start.path() + "/p2.png");
        // The installed page must match the one drawn with pictures pixel for pixel and differ
        // from the one without, so the installed renderer found its pictures.
        QCOMPARE(page.size(), QSize(800, 1200));
        QCOMPARE(page, QImage(elsewhere.path() + "/with.png"));
        QVERIFY(page != QImage(elsewhere.path() + "/without.png"));
    }

private:
    // The installed executables are in the prefix's bin folder.
    QString Bin() const { return prefix_.path() + "/bin"; }

    QTemporaryDir prefix_;
    QTemporaryDir home_;
    FilePlaces places_;
};

} // namespace qor::test

QTEST_MAIN(qor::test::InstalledTests)
#include "installed_test.moc"
