#pragma once
// The dialogs of the reference tables: the notice "Поиск температуры" and the four prompts
// "Нет стандартных значений". The functions at the end answer the Prompts questions of the
// same names with these dialogs.
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <optional>

namespace qor {

// Dialog 367: the sought temperature lies above the table.
class CShearshTemp : public QDialog {
    Q_OBJECT
public:
    CShearshTemp(double sought, double selected, int medium, bool hide, QWidget* parent = nullptr);
    bool Hide() const { return checkBox_->isChecked(); }

private:
    QCheckBox* checkBox_;
};

// The common frame of the four prompts: the top line, the table picture, read-only boxes with
// the calculated values and one box for the chosen value. Only OK; Esc keeps nothing.
class NoStandardValueDialog : public QDialog {
    Q_OBJECT
public:
    double ChosenValue() const { return chosen_; }

protected:
    NoStandardValueDialog(const QString& dialogId, int bitmap, QSize bitmapSize, QWidget* parent);
    void AddText(const QString& text);
    // A read-only box after the label, with an optional unit text (rich text) behind it.
    void AddShownValue(const QString& label, const QString& id, double value, const QString& unit = {});
    void AddChosenValue(const QString& label, const QString& id, double proposed);
    void accept() override;

private:
    QVBoxLayout* texts_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLineEdit* chosenField_ = nullptr;
    double chosen_ = 0;
};

// Dialog 347: laminar length factor.
class CErrorEL_4 : public NoStandardValueDialog {
    Q_OBJECT
public:
    CErrorEL_4(double lengthRatio, int medium, double proposed, QWidget* parent = nullptr);
};

// Dialog 348: factor K0 of transitional flow.
class CErrorK_4 : public NoStandardValueDialog {
    Q_OBJECT
public:
    CErrorK_4(double reynolds, double proposed, QWidget* parent = nullptr);
};

// Dialog 350: turbulent length factor.
class CErrorELTUR_4 : public NoStandardValueDialog {
    Q_OBJECT
public:
    CErrorELTUR_4(double reynolds, double lengthRatio, double proposed, QWidget* parent = nullptr);
};

// Dialog 352: pressure factor of a perforated case.
class CErrorKP_5 : public NoStandardValueDialog {
    Q_OBJECT
public:
    CErrorKP_5(double pressure, double proposed, QWidget* parent = nullptr);
};

// Modal runs; each returns what the Prompts method of the same meaning returns.
std::optional<bool> ShowTemperatureSearchNotice(QWidget* parent, double sought, double selected, int medium,
                                                bool hide);
std::optional<double> AskLaminarLengthFactorDialog(QWidget* parent, double lengthRatio, int medium, double proposed);
std::optional<double> AskTransitionalFactorKDialog(QWidget* parent, double reynolds, double proposed);
std::optional<double> AskTurbulentLengthFactorDialog(QWidget* parent, double reynolds, double lengthRatio,
                                                     double proposed);
std::optional<double> AskPressureFactorDialog(QWidget* parent, double pressure, double proposed);

} // namespace qor
