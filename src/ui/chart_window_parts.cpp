/*
 * Helpers for chart windows: a row of buttons wired to the window's own actions, a save that
 * either writes the chart's bytes whole or returns a Russian message saying why it could not, and
 * the choice of CSV form from a save dialog's filter.
 */
#include "ui/chart_window_parts.h"

#include "document/file_io.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace qor {

QWidget* MakeChartButtons(QWidget& window, const std::function<void()>& save, const std::function<void()>& print,
                          const std::function<void()>& copy)
{
    auto* row = new QWidget(&window);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Buttons are not auto-default, so Enter does not press one. Connections use the window as
    // context, so they end with the window.
    const auto add = [&](const char* name, const QString& text, const std::function<void()>& action) {
        auto* button = new QPushButton(text, row);
        button->setObjectName(name);
        button->setAutoDefault(false);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &window, action);
    };
    add("save", "&Сохранить…", save);
    add("print", "&Печать…", print);
    add("copy", "&Копировать", copy);
    // The stretch pushes "Закрыть" to the far right.
    layout->addStretch(1);
    add("close", "&Закрыть", [&window] { window.close(); });
    return row;
}

std::optional<QString> SaveChartFile(const QString& path, const QString& what, const std::optional<QByteArray>& data)
{
    const QString failed = QString("Не удалось сохранить %1 в файл «%2»").arg(what, path);
    // Without data nothing is written, and the message says the picture could not be built.
    if (!data)
        return failed + ": рисунок не удалось построить.";
    const QByteArray name = QFile::encodeName(path);
    if (const auto error = WriteFileAtomically(name.toStdString(), Bytes(data->begin(), data->end())))
        return failed + ":\n" + QString::fromStdString(*error) + "\nПрежнее содержимое файла не изменено.";
    return std::nullopt;
}

CsvForm CsvFormOfFilter(const QString& filter)
{
    // Any filter containing "(;)" selects the Russian form.
    return filter.contains("(;)") ? kRussianCsv : kPlainCsv;
}

} // namespace qor
