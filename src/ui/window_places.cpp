/*
 * An application-wide event filter sees every top-level window and dialog as it is shown and
 * hidden. Each show fits the window to its screen's free area. For the program's own resizable
 * windows other than the main window, the first show first restores the geometry saved under the
 * class's name and marks the window with a property. Each later hide of a marked window saves its
 * geometry again, so all windows of one class share one saved place.
 */
#include "ui/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace qor {

namespace {

// A dynamic property set on a window once its place has been restored; it also gates saving on
// hide.
const char* const kRestored = "qorPlaceRestored";

// Menus, tooltips and the like place themselves.
bool IsWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    // isWindow alone also takes popups and tooltips, whose types are neither Window nor Dialog.
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// The program's own windows that the user can resize; the main window keeps its place itself,
// with its bars.
bool Remembered(const QWidget& window)
{
    // A class reports a qor:: name only if it declares Q_OBJECT itself; a window whose minimum and
    // maximum sizes are equal is fixed in size and left out.
    return QByteArray(window.metaObject()->className()).startsWith("qor::") && !qobject_cast<const QMainWindow*>(&window) &&
           window.minimumSize() != window.maximumSize();
}

QString Key(const QWidget& window)
{
    // Only the last part of the class name is kept: qor::ToleranceWindow gives
    // "Window/ToleranceWindow".
    return "Window/" + QString::fromLatin1(window.metaObject()->className()).section("::", -1);
}

} // namespace

void FitToScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.isMaximized() || window.isFullScreen())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The frame's extra size around the client area: title bar and borders.
    const QSize margins = frame.size() - window.size();
    // Only the client area can be resized, so the margins are taken from the room first.
    window.resize(window.size().boundedTo(room.size() - margins));
    const QSize whole = window.size() + margins;
    // The max keeps the upper bound at least room.left(), as std::clamp needs; with room 0…1279
    // and a frame 1300 wide, the bound is max(0, -20) = 0 and x becomes 0.
    const int x = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - whole.width()));
    const int y = std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - whole.height()));
    if (QPoint(x, y) != frame.topLeft())
        window.move(x, y); // move() places the frame of a window
}

WindowPlaces::WindowPlaces(QSettings& settings) : settings_(settings)
{
    // Installed on the application, the filter sees events for every object, not just for children
    // of one widget.
    qApp->installEventFilter(this);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (IsWindow(widget))
            type == QEvent::Show ? Shown(widget) : Hidden(widget);
    }
    // Never consumes the event, so the window still gets its Show and Hide.
    return false;
}

void WindowPlaces::Shown(QWidget& window)
{
    // Restored only on the first show; later shows keep wherever the user left the window.
    if (Remembered(window) && !window.property(kRestored).toBool()) {
        window.setProperty(kRestored, true);
        // With no saved value the byte array is empty, restoreGeometry rejects it and the window
        // keeps the size it was given.
        window.restoreGeometry(settings_.value(Key(window)).toByteArray());
    }
    // Fitting comes after restoring, so a place saved on a larger screen is pulled back inside
    // this one.
    FitToScreen(window);
}

void WindowPlaces::Hidden(QWidget& window)
{
    // A window never restored saves nothing, so its saved place is not overwritten with a geometry
    // the restore never set.
    if (Remembered(window) && window.property(kRestored).toBool())
        settings_.setValue(Key(window), window.saveGeometry());
}

} // namespace qor
