// The explanatory note of all thirteen worked examples composed and written as ODT and as PDF,
// without LibreOffice: the fastest of three runs of each, against the second it should take.
#include "note/example_note.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudget = 1000; // ms
constexpr int kRepeats = 3;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    bool within = true;
    for (const char* suffix : {"odt", "pdf"}) {
        double best = 1e300;
        for (int i = 0; i < kRepeats; ++i) {
            const auto start = Clock::now();
            const qor::ExplanatoryNote note = qor::test::ExampleNote(qor::test::EveryCode());
            const std::string path = dir.filePath(QString("note.") + suffix).toStdString();
            if (const auto error = qor::WriteNote(note, {}, qor::test::SourcePictures(), path)) {
                std::cerr << *error << '\n';
                return 1;
            }
            best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::cout << "13 examples as " << suffix << ": " << best << " ms\n";
        within = within && best <= kBudget;
    }
    return within ? 0 : 1;
}
