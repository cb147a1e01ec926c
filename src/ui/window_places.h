#pragma once
// Every window and dialog opens whole within the free area of its screen (a 1280×720 screen
// with a panel included), and the program's own resizable windows open with the size and state
// they were last closed with, kept in the settings beside the main window's.
#include <QObject>

class QSettings;
class QWidget;

namespace qor {

// Shrinks the window, frame included, to the available geometry of its screen and moves it
// inside; a maximised or full-screen window is left to the window system.
void FitToScreen(QWidget& window);

// Watches every window of the application as it is shown and hidden.
class WindowPlaces : public QObject {
public:
    explicit WindowPlaces(QSettings& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Shown(QWidget& window);
    void Hidden(QWidget& window);

    QSettings& settings_;
};

} // namespace qor
