#include "document/CQORDoc.h"
#include "report/qt_picture_catalogue.h"
#include "report/report_view.h"
#include "ui/CQORView.h"
#include "ui/message_box_prompts.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qor::CQORDoc doc;
    qor::MessageBoxPrompts prompts;
    qor::QtPictureCatalogue pictures(QDir::currentPath());
    qor::ReportView view(doc, pictures, prompts);
    QMainWindow window;
    window.setWindowTitle("QOR");
    auto* reportView = new qor::CQORView(view, &window);
    window.setCentralWidget(reportView);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
