#include "app/CQORApp.h"
#include "ui/qt_translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("QOR");
    app.setOrganizationName("QOR");
    qor::InstallQtTranslation(app);
    qor::CQORApp qor;
    qor.Start(app.arguments().mid(1));
    return app.exec();
}
