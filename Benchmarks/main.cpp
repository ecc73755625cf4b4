#include "Benchmarks/Targets.h"
#include "Tests/Support/Screens/Screen.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Repetitions take turns, so that a figure and its baseline see the same machine.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    prepareOffscreen();
    const QGuiApplication application(argc, argv);
    return runAndCompareWithTargets() ? EXIT_SUCCESS : EXIT_FAILURE;
}
