/*
 * Keeps the main window's commands as constant tables: each row holds the id, the menu text with
 * its key after a tab, the key sequence, the status-bar prompt and the tooltip, and a separate
 * array gives the toolbar order. CommandTexts, FindCommandText and ToolbarLayout only hand out
 * these arrays, which live for the whole run. IsCommandEnabled works out each command's state from
 * the view mode and two flags the caller supplies, so the tables themselves never change.
 */
#include "app/commands.h"

#include "report/report_view.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

// Texts as the users know them, typos included.
constexpr std::array kCommands{
    CommandText{kFileNew, "Новый расчет\tCtrl+N", "Ctrl+N", "Выбрать новый раздел для расчета", "Новый расчет"},
    CommandText{kFileOpen, "Открыть\tCtrl+O", "Ctrl+O", "Произввести загрузку данных расчета (Ctrl+O)", " Открыть"},
    CommandText{kFileSave, "Сохранить\tCtrl+S", "Ctrl+S", "Произвести сохранение данных текущего расчета (Ctrl+S)",
                " Сохранить"},
    CommandText{kFileSaveAs, "Сохранить как...", "", "Сохранить текщий расчет под новым именем", "Сохранить как..."},
    CommandText{kFilePrint, "Печать...\tCtrl+P", "Ctrl+P", "Распечатать текущий расчет (Ctrl+P)", " Печать"},
    CommandText{kFilePrintPreview, "Предварительный просмотр", "", "Предварительный просмотр перед печатью",
                " Предварительный просмотр"},
    CommandText{kFilePageSetup, "Параметры страницы...", "", "Задание параметров страницы", "Параметры страницы"},
    CommandText{kExportNote, "Экспорт отчета…", "",
                "Записать расчеты пояснительной запиской в файл ODT или PDF", "Экспорт отчета"},
    CommandText{kFileRecent, "Нет последних файлов", "", "", ""},
    CommandText{kAppExit, "Выход", "", "Завершение работы программы", ""},
    CommandText{kEditCopy, "Копировать\tCtrl+C", "Ctrl+C",
                "Производится копирование всего расчета в буфер обмена в виде рисунка (Ctrl+C)", " Копировать"},
    CommandText{kViewToolbar, "Панель инструментов", "", "Показать/скрыть панель инструментов",
                " Панель инструментов"},
    CommandText{kViewStatusBar, "Строка состояния", "", "Показать/скрыть строку состояния", " Строка состояния"},
    CommandText{kOptions, "Опции", "O", "Меню настройки данных пользователя и программы (O)", " Опции"},
    CommandText{kEditEmissivity, "Степень черноты тела", "", "Редактировать библиотеку - Степень черноты тела",
                " Редактировать библиотеку"},
    CommandText{kEditConductivity, "Коэффициент теплопроводности", "",
                "Редактировать библиотеку - Коэффициент теплопроводности", " Редактировать библиотеку"},
    CommandText{kEditInsulatorConductivity, "Коэффициент теплопроводности изоляционного материала", "",
                "Редактировать библиотеку - Коэффициент теплопроводности изоляционного материала",
                " Редактировать библиотеку"},
    CommandText{kEditSpecificHeat, "Удельная теплоемкость в кал/г град", "",
                "Редактировать библиотеку - Удельная теплоемкость в кал/г град", " Редактировать библиотеку"},
    CommandText{kContinueCalculation, "Продолжить расчет", "N", "Продолжение расчета в 6,7,8 практике (N)",
                " Продолжить расчет"},
    CommandText{kEditInputs, "Исходные данные…\tF2", "F2",
                "Изменить исходные данные текущего расчета (F2)", "Исходные данные"},
    CommandText{kStudy, "Исследование…\tF9", "F9",
                "Исследовать, как результаты расчета зависят от одного из исходных данных (F9)", "Исследование"},
    CommandText{kTolerance, "Допуски…\tShift+F9", "Shift+F9",
                "Оценить разброс результата расчета при допусках исходных данных (Shift+F9)", "Допуски"},
    CommandText{kHelpContents, "Помощь", "", "Описание программы (F1)", ""},
    CommandText{kAppAbout, "О программе...", "", "Информация о программе", " О программе"},
    CommandText{kHelpContext, "", "F1", "Display help for current task or command", "Help"},
};

// The size 17 must match the initializers: a shorter list would be padded with zeros, which read
// as extra trailing separators, and a longer one does not compile; here there are 12 buttons and 5
// separators.
constexpr std::array<int, 17> kToolbar{kFileNew, 0, kFileOpen, kFileSave, 0, kEditCopy, 0, kOptions, 0,
                                       kContinueCalculation, kStudy, kTolerance, 0, kFilePrint, kFilePrintPreview, 0, kAppAbout};

// Commands that are enabled only away from the start page, New and Open among them. The element
// type is deduced as Command, hence the cast when searching it.
constexpr std::array kRuledByViewMode{kFileNew,      kFileOpen,       kFileSave,
                                      kFileSaveAs,   kFilePageSetup,  kFilePrint,
                                      kFilePrintPreview, kEditCopy,   kOptions,
                                      kEditEmissivity, kEditConductivity, kEditInsulatorConductivity,
                                      kAppAbout,     kHelpContents};

} // namespace

std::span<const CommandText> CommandTexts()
{
    // The span points into the static table, so it stays valid for the whole run.
    return kCommands;
}

const CommandText& FindCommandText(int id)
{
    // The id must be one of the table's ids: the projection compares each row's id field, and an
    // absent id yields end(), which must not be dereferenced.
    return *std::ranges::find(kCommands, id, &CommandText::id);
}

std::span<const int> ToolbarLayout()
{
    return kToolbar;
}

bool IsCommandEnabled(int id, int viewMode, bool canContinue, bool calculation)
{
    // Every mode other than kStartPageMode counts as a report, so on the start page all the
    // commands checked below except those falling through to the last line are disabled, whatever
    // the flags say.
    const bool report = viewMode != kStartPageMode;
    if (id == kContinueCalculation)
        return report && canContinue;
    // Example: kStudy with a report shown but calculation false gives true && false, so false;
    // with calculation true it returns true.
    if (id == kEditInputs || id == kStudy || id == kTolerance || id == kExportNote)
        return report && calculation;
    if (std::ranges::find(kRuledByViewMode, static_cast<Command>(id)) != kRuledByViewMode.end())
        return report;
    // Reached by ids in neither list, such as kEditSpecificHeat, kAppExit, kViewToolbar,
    // kFileRecent and kHelpContext, and by any id outside the tables.
    return true;
}

} // namespace qor
