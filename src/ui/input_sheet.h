#pragma once
// The frame of every input dialog: pages as tabs (a single page shows no tabs), OK and Cancel.
// A text that is not a number keeps the user on its page with a message naming the field.
#include "document/input_fields.h"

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
    NumberEdit(const QString& number, const FieldInfo& field, QWidget* parent = nullptr);
    QString FieldName() const { return QString::fromUtf8(field_.name); }
    // The name as a label shows it: a trailing " - tс" becomes the symbol with its subscripts.
    QString Label() const;
    // For an edit whose quantity follows a choice on its page (a diameter or an area).
    void SetField(const FieldInfo& field) { field_ = field; }
    void SetValue(double value);
    // Accepts a point or a comma as the decimal sign; nothing when the text is not a number.
    std::optional<double> Value() const;
    // What is wrong with the text, as the message tells the user; empty when nothing is.
    QString Problem(bool checkDomain) const;
    // From now on only a whole number that fits an int counts as a number; typing takes digits only.
    void RequireWhole();
    // The value as an int; only for an edit that requires whole numbers.
    std::optional<int> WholeValue() const;

private:
    FieldInfo field_;
    bool whole_ = false;
};

class InputPage : public QWidget {
    Q_OBJECT
public:
    InputPage(const QString& number, const QString& caption, QWidget* parent = nullptr);
    const QString& Caption() const { return caption_; }
    // Registers an edit so that the sheet checks it; the page places it itself.
    NumberEdit* AddNumber(const QString& number, const FieldInfo& field);
    // The first edit that holds no number, or, with checkDomain, an enabled edit whose number
    // lies outside its field.
    NumberEdit* FirstInvalid(bool checkDomain = false) const;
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

protected:
    // Whether the values of a page take part in the calculation; those of a page that does
    // not need not lie in their fields' domains.
    virtual bool TakesPart(int /*page*/) const { return true; }
    // Values that each lie in their fields but cannot stand together: the page to show and the
    // message, or nullopt.
    struct Conflict {
        int page;
        QString message;
    };
    virtual std::optional<Conflict> Impossible() const { return std::nullopt; }

public slots:
    void accept() override;

private:
    // Shows the message for a bad field on the current page; false when there was one.
    bool CheckPage(int index, bool checkDomain = false);
    // Shows the page and the message of its first bad field; false when there was one.
    bool Refuse(int index, bool checkDomain);
    void PageChanged(int index);

    QTabWidget* tabs_;
    int shownPage_ = 0;
    bool returning_ = false;
    int broughtForward_ = -1;
};

} // namespace qor
