// The start-up benchmark's yardstick: the least a Qt Widgets program does to show a window,
// linked with nothing but Qt Widgets.
#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    qor::bench::CloseAfterFirstPaint closer(window);
    window.installEventFilter(&closer);
    window.show();
    return app.exec();
}
