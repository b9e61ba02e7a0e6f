#include "ZCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
// The parser knows the program's name and version through QCoreApplication's
// static settings, made before it is used. A single dash starts a long
// option, as with Qt's own: before the application object has taken those
// out, "-reverse" must not read as "-r -e -v ...", a request for the version.
void Describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Edits the scenario and deploy files of the war game Close Combat."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A map, scenario or deploy file to open; several open in one go."),
                                 QStringLiteral("[FILE…]"));
}
} // namespace

std::optional<int> ZCommandLine::AnswerBeforeStart(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own options (-platform, -style ...) are unknown here: the errors
    // wait for Files, which sees the arguments without them.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (parser.isSet(QStringLiteral("help-all")) || (!help && !version))
        return std::nullopt;
    if (version) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    // The help's usage line names the program from the application object's
    // arguments; one without a window system is enough for it.
    const QCoreApplication core(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
}

QStringList ZCommandLine::Files(const QCoreApplication& app)
{
    QCommandLineParser parser;
    Describe(parser);
    parser.process(app);
    return parser.positionalArguments();
}
