#pragma once
// The options sheet "Опции": the colours of the report and the general option.
#include "report/display_options.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace qor {

// Page "Настройка цветов": four colour buttons, each with a sample text in its colour.
class COptionColor : public QWidget {
    Q_OBJECT
public:
    explicit COptionColor(QWidget* parent = nullptr);

    enum Role { Heading, Comment, Answer, Dimension, Warning };
    ColorRef Colour(Role role) const { return colours_[role]; }
    void SetColour(Role role, ColorRef colour);
    void RestoreDefaults();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose(Role role);
    std::array<ColorRef, 5> colours_{};
    std::array<QPushButton*, 5> buttons_{};
};

// Page "Общие настройки".
class COptionObsh : public QWidget {
    Q_OBJECT
public:
    explicit COptionObsh(QWidget* parent = nullptr);
    bool HideTemperatureSearch() const;
    void SetHideTemperatureSearch(bool hide);

private:
    QCheckBox* hide_;
};

class OptionsSheet : public QDialog {
    Q_OBJECT
public:
    OptionsSheet(const DisplayOptions& options, QWidget* parent = nullptr);
    // The options with the sheet's colours and check box; the rest as given.
    DisplayOptions Options() const;

    COptionColor* ColourPage() const { return colourPage_; }
    COptionObsh* GeneralPage() const { return generalPage_; }

private:
    DisplayOptions options_;
    COptionColor* colourPage_;
    COptionObsh* generalPage_;
};

} // namespace qor
