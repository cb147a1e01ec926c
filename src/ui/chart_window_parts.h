#pragma once
// What the windows of a study and of a tolerance analysis share: the buttons under the chart,
// and saving its file whole.
#include "study/csv_cells.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace qor {

// "Сохранить…", "Печать…", "Копировать", and "Закрыть" at the far right, which closes the window.
QWidget* MakeChartButtons(QWidget& window, const std::function<void()>& save, const std::function<void()>& print,
                          const std::function<void()>& copy);

// Writes the bytes whole, or leaves the file as it was; the message when it cannot, `what`
// naming the content in the genitive's place: "исследование", "допуски".
std::optional<QString> SaveChartFile(const QString& path, const QString& what, const std::optional<QByteArray>& data);

// The form of the CSV a save dialog's filter stands for: the one marked "(;)" (beside the plain
// table in each window's filters) for a spreadsheet in a Russian locale, any other plain.
CsvForm CsvFormOfFilter(const QString& filter);

} // namespace qor
