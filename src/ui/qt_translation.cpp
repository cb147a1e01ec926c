/*
 * Loads Qt's Russian translation into the application and makes Russian the default locale.
 */
#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qor {

bool InstallQtTranslation(QCoreApplication& app)
{
    // Parented to the application so it lives as long as the app; if loading fails it is deleted
    // at once.
    auto* translator = new QTranslator(&app);
    // "qt" gathers the translations of every Qt module the program uses.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Reports whether Qt accepted the translator, not only whether the file loaded.
    return QCoreApplication::installTranslator(translator);
}

void UseRussianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

} // namespace qor
