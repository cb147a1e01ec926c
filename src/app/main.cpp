#include "app/CQORApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("QOR");
    app.setOrganizationName("QOR");
    qor::CQORApp qor;
    qor.Start(app.arguments().mid(1));
    return app.exec();
}
