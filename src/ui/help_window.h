#pragma once
// The program's help: short pages built into the program, shown in one window.
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace qor {

QUrl HelpContentsPage();
// The page of a calculation code; the contents for no calculation.
QUrl HelpPageFor(int practiceType);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowPage(const QUrl& page);
    QTextBrowser* Browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace qor
