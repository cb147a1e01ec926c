/*
 * Answers --help or --version and exits before QApplication exists; otherwise finds the file
 * places, sets translation and Russian locale, builds the application and runs the event loop.
 */
#include "app/CQORApp.h"
#include "app/command_line.h"
#include "app/file_places.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    qor::SetProgramIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto answer = qor::CommandLineAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    const qor::FilePlaces places = qor::FindFilePlaces(QCoreApplication::applicationDirPath());
    qor::InstallQtTranslation(app);
    qor::UseRussianLocale();
    qor::CQORApp qor(qor::AppOptions{places.filesDir, places.grafDir, {}});
    // mid(1) drops the program name; Start opens the first argument not beginning with '-'.
    qor.Start(app.arguments().mid(1));
    return app.exec();
}
