#pragma once
// The frame of every input dialog: pages as tabs (a single page shows no tabs), OK and Cancel.
// A text that is not a number keeps the user on its page with a message naming the field.
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <optional>
#include <vector>

class QTabWidget;

namespace qor {

// An edit for one real number; the page keeps what the user typed until it is a number.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    NumberEdit(const QString& number, const QString& fieldName, QWidget* parent = nullptr);
    const QString& FieldName() const { return fieldName_; }
    void SetValue(double value);
    // Accepts a point or a comma as the decimal sign; nothing when the text is not a number.
    std::optional<double> Value() const;
    // From now on only a whole number that fits an int counts as a number.
    void RequireWhole() { whole_ = true; }
    // The value as an int; only for an edit that requires whole numbers.
    std::optional<int> WholeValue() const;

private:
    QString fieldName_;
    bool whole_ = false;
};

class InputPage : public QWidget {
    Q_OBJECT
public:
    InputPage(const QString& number, const QString& caption, QWidget* parent = nullptr);
    const QString& Caption() const { return caption_; }
    // Registers an edit so that the sheet checks it; the page places it itself.
    NumberEdit* AddNumber(const QString& number, const QString& fieldName);
    NumberEdit* FirstInvalid() const;
    // What the user still has to choose before OK (a material, say); empty when nothing.
    virtual QString MissingChoice() const { return {}; }

private:
    QString caption_;
    std::vector<NumberEdit*> numbers_;
};

class InputSheet : public QDialog {
    Q_OBJECT
public:
    InputSheet(const QString& caption, QWidget* parent = nullptr);
    ~InputSheet() override;
    void AddPage(InputPage* page);
    void SetCurrentPage(int index);
    int CurrentPage() const;
    InputPage* Page(int index) const;
    // The page that was current when OK was pressed; -1 before that.
    int BroughtForward() const { return broughtForward_; }

    static QString NotANumberMessage(const QString& fieldName);

public slots:
    void accept() override;

private:
    // Shows the message for a bad field on the current page; false when there was one.
    bool CheckPage(int index);
    void PageChanged(int index);

    QTabWidget* tabs_;
    int shownPage_ = 0;
    bool returning_ = false;
    int broughtForward_ = -1;
};

} // namespace qor
