/*
 * Maps calculation codes to help pages built into the program and shows them in one reusable
 * top-level window. ShowPage loads the page, then shows, raises and activates the window.
 */
#include "ui/help_window.h"

#include "document/practice_registry.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor {

QUrl HelpContentsPage()
{
    return QUrl("qrc:/help/index.html");
}

QUrl HelpPageFor(int practiceType)
{
    // A code the practice registry does not know falls back to the contents page.
    if (!FindPractice(PracticeCode{practiceType}))
        return HelpContentsPage();
    // Codes of 100 and above map to task pages, for example 100 to task1 and 102 to task3; lower
    // codes map to practice pages, for example 0 to practice1.
    if (practiceType >= 100)
        return QUrl(QString("qrc:/help/task%1.html").arg(practiceType - 99));
    return QUrl(QString("qrc:/help/practice%1.html").arg(practiceType + 1));
}

// Qt::Window keeps it a separate top-level window even with a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle("Помощь - QOR");
    browser_->setOpenLinks(true);
    (new QVBoxLayout(this))->addWidget(browser_);
    resize(560, 480);
}

// Esc closes it, as it closes the dialogs the program opens over its page.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpWindow::ShowPage(const QUrl& page)
{
    browser_->setSource(page);
    show();
    raise();
    activateWindow();
}

} // namespace qor
