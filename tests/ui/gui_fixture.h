#pragma once
// Shared set-up of the widget tests: settings and working directory in a temporary folder, and
// a watchdog that answers modal dialogs in the order a test expects them and fails the test
// on any other modal dialog but a progress dialog.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace qor::test {

class ModalWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    ModalWatchdog()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Tick);
        timer_.start();
    }
    void Expect(Answer answer) { answers_.push_back(std::move(answer)); }
    int Pending() const { return static_cast<int>(answers_.size()); }
    const QStringList& Unexpected() const { return unexpected_; }
    void Reset()
    {
        answers_.clear();
        unexpected_.clear();
    }

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || busy_)
            return;
        // A long run's progress is let finish unless the test has an answer for it.
        if (answers_.empty() && qobject_cast<QProgressDialog*>(modal))
            return;
        busy_ = true; // an answer may open the next dialog, whose loop runs this timer again
        if (answers_.empty()) {
            unexpected_.append(modal->windowTitle() + ": " + Text(modal));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        } else {
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            busy_ = false;
            answer(modal);
        }
        busy_ = false;
    }
    static QString Text(QWidget* modal)
    {
        auto* box = qobject_cast<QMessageBox*>(modal);
        return box ? box->text() : modal->metaObject()->className();
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    QStringList unexpected_;
    bool busy_ = false;
};

// Types a name into a file dialog and accepts it, as a user would. (selectFile leaves the name
// alone while its edit has the focus, which depends on when the window became active.)
inline void AcceptFileName(QWidget* modal, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Presses a standard button of a dialog's button box.
inline void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* button = box->button(which)) {
            button->click();
            return;
        }
    if (auto* message = qobject_cast<QMessageBox*>(dialog))
        if (QAbstractButton* button = message->button(static_cast<QMessageBox::StandardButton>(which))) {
            button->click();
            return;
        }
    QFAIL("the dialog has no such button");
}

// Whole within the free area of its screen, frame included.
inline void CheckFitsTheScreen(const QWidget& window)
{
    const QRect room = window.screen()->availableGeometry();
    QVERIFY2(room.contains(window.frameGeometry()),
             qPrintable(QString("%1 %2x%3 at %4,%5").arg(window.metaObject()->className())
                            .arg(window.frameGeometry().width()).arg(window.frameGeometry().height())
                            .arg(window.frameGeometry().x()).arg(window.frameGeometry().y())));
}

inline void CheckShownWindowsFitTheScreen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            CheckFitsTheScreen(*window);
}

// With QOR_SCREENSHOT_DIR set, keeps a picture of the window for a person to look at.
inline void SaveScreenshot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("QOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    window.repaint();
    QVERIFY(window.grab().save(QDir(dir).filePath(name)));
}

class GuiFixture : public QObject {
protected:
    QString TempPath(const QString& name) const { return QDir(temp_.path()).filePath(name); }
    QString SettingsFile() const { return TempPath("qor.ini"); }
    ModalWatchdog& Watchdog() { return *watchdog_; }
    // Ends a test step: every expected dialog came and no other did.
    void VerifyModals()
    {
        QVERIFY2(watchdog_->Unexpected().isEmpty(), qPrintable(watchdog_->Unexpected().join("; ")));
        QCOMPARE(watchdog_->Pending(), 0);
    }

    // For the test class's initTestCase, cleanupTestCase and cleanup.
    void SetUpCase()
    {
        QVERIFY(temp_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(temp_.path());
        watchdog_ = new ModalWatchdog;
    }
    void TearDownCase()
    {
        delete watchdog_;
        QDir::setCurrent(previousDir_);
    }
    void CheckModalsAfterTest()
    {
        const QStringList unexpected = watchdog_->Unexpected();
        const int pending = watchdog_->Pending();
        watchdog_->Reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected.join("; ")));
        QCOMPARE(pending, 0);
    }

private:
    QTemporaryDir temp_;
    QString previousDir_;
    ModalWatchdog* watchdog_ = nullptr;
};

} // namespace qor::test
