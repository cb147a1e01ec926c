#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace qor {

namespace {

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("QOR: тепловые расчеты радиоэлектронных средств.\n"
                       "Thermal design calculations of radio-electronic equipment."));
    parser.addOption(kHelp);
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A calculation file (*.qor) to open."),
                                 QStringLiteral("[file.qor]"));
}

} // namespace

std::optional<QString> CommandLineAnswer(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own options (-platform, -style …) are left for the application object.
    parser.parse(arguments);
    // Before the application object exists the parser does not know the program's file name.
    if (parser.isSet(kHelp))
        return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("qor"));
    if (parser.isSet(QStringLiteral("version")))
        return QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    return std::nullopt;
}

} // namespace qor
