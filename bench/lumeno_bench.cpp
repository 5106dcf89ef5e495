// How long the user waits. The windows are real, and painted, but not on a screen.

#include "export/scenes.h"
#include "support/direct_field.h"
#include "support/driver.h"
#include "viewer/renderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <iomanip>
#include <sstream>
#include <sys/resource.h>

namespace lumeno::test {
namespace {

/// From the scroll bar to three repainted graphs, over the whole range, in the widest line.
void changeLength(benchmark::State& state, const char* item, const QString& form,
                  const QStringList& options)
{
    Driver ui;
    ui.menu(item);
    for (const QString& option : options)
        ui.click(form + '.' + option);
    auto& bar = ui.get<QScrollBar>(form + ".HScroll1");
    for (int length = 1; [[maybe_unused]] const auto run : state) {
        bar.setValue(length = length * 37 % 9973);
        settle();
    }
}

/// From the click to nine painted graphs.
void showGraphics(benchmark::State& state, const char* sources, const char* spacing)
{
    Driver ui;
    ui.menu("array");
    ui.enter("Form7.Text10", sources);
    ui.enter("Form7.Text9", spacing);
    ui.click("Form7.Option8"); // along x, so that two planes have every lobe
    for ([[maybe_unused]] const auto run : state) {
        ui.click("Form7.Command1");
        state.PauseTiming();
        ui.activate("Form7");
        state.ResumeTiming();
    }
}

/// The whole of "Evaluate E" at 300 MHz, from the click to the painted window, with the file
/// written to six decimals.
void evaluateE(benchmark::State& state, const DipoleStructure& structure)
{
    std::ostringstream file;
    file << std::fixed << std::setprecision(6) << structure.dipoles.size() << '\n';
    for (int place = 1; const ShortDipole& d : structure.dipoles) {
        for (const double number : {double(place++), d.length, d.current, d.phase, d.centre.x,
                                    d.centre.y, d.centre.z, d.axis.x, d.axis.y, d.axis.z})
            file << number << '\n';
    }

    Driver ui;
    ui.menu("shortdip");
    const QString path = ui.write("structure.txt", QByteArray::fromStdString(file.str()));
    for ([[maybe_unused]] const auto run : state) {
        state.PauseTiming();
        ui.click("Form19.Command6");
        ui.clickAndChoose("Form19.Command1", path);
        state.ResumeTiming();
        ui.click("Form19.Command2");
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

/// So many scattered dipoles in a cube 10 m across.
void evaluateScattered(benchmark::State& state)
{
    evaluateE(state, scatteredDipoles(int(state.range()), 10));
}

/// 1,000 scattered dipoles moved apart until the farthest lies so many tenths of a wavelength
/// from their middle, which sets how narrow a lobe can be and so how the peak is searched for.
void evaluateScatteredFar(benchmark::State& state)
{
    DipoleStructure structure = scatteredDipoles(1000, 10, unsigned(state.range(1)));
    structure.wavelength = 1;
    const double reach = (fieldBandwidth(structure) - 2) / (2 * pi); // about their middle
    for (ShortDipole& d : structure.dipoles)
        d.centre = d.centre * (state.range(0) / 10.0 / reach);
    evaluateE(state, structure);
}

/// So many dipoles along z, in phase, on a circle in the xy plane of so many tenths of a
/// wavelength: a beam that runs round at nearly one height.
void evaluateRing(benchmark::State& state)
{
    DipoleStructure ring{.dipoles = {}, .wavelength = 1};
    const int count = int(state.range(0));
    for (int n = 0; n < count; ++n) {
        const double angle = 2 * pi * n / count;
        const Vec3 centre = Vec3{std::cos(angle), std::sin(angle), 0} * (state.range(1) / 10.0);
        ring.dipoles.push_back({0.01, 1, 0, centre, {0, 0, 1}});
    }
    evaluateE(state, ring);
}

/// So many dipoles half a wavelength apart along a line in no main direction, and along it.
void evaluateLine(benchmark::State& state)
{
    DipoleStructure line{.dipoles = {}, .wavelength = 1};
    const Vec3 axis = unit(Vec3{0.37, -0.58, 0.72});
    for (int n = 0; n < state.range(); ++n)
        line.dipoles.push_back({0.01, 1, std::remainder(-97.0 * n, 360), axis * (n / 2.0), axis});
    evaluateE(state, line);
}

/// The same results with one shortDipoleField() call for each dipole and direction.
void evaluateInDirectForm(benchmark::State& state)
{
    const DipoleStructure structure = scatteredDipoles(int(state.range()), 10);
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(evaluateDirectly(structure));
}

/// One frame of the viewer at 800 × 800: as while it moves, or oversampled as at rest.
void viewerFrame(benchmark::State& state, int oversampling)
{
    const Dipole dipole{1.5};
    SphereGrid grid = sampleSphere([&](Vec3 v) { return spacePattern(dipole, v); });
    normalise(grid);
    std::istringstream text(patternScene(grid).viewerText);
    const viewer::Model model = viewer::readModel(text);
    auto camera = viewer::Camera::lookingFrom(model.viewpoint);
    for ([[maybe_unused]] const auto run : state) {
        camera.azimuth += 0.1;
        const int side = 800 * oversampling;
        benchmark::DoNotOptimize(viewer::render(model, camera, side, side, 0.01));
    }
}

BENCHMARK_CAPTURE(changeLength, onZ, "zaxis", "Form1", {"Option4"});
BENCHMARK_CAPTURE(changeLength, inSpace, "inspace", "Form14", {"Option7", "Option5"});
BENCHMARK_CAPTURE(showGraphics, 2_sources, "2", "0.5");
BENCHMARK_CAPTURE(showGraphics, 30_sources, "30", "0.5");
BENCHMARK_CAPTURE(showGraphics, 30_sources_3_apart, "30", "3.0");
BENCHMARK_CAPTURE(showGraphics, 9_sources_10_apart, "9", "10.0");
BENCHMARK_CAPTURE(showGraphics, 2_sources_10_apart, "2", "10.0");
BENCHMARK_CAPTURE(showGraphics, 30_sources_10_apart, "30", "10.0");
BENCHMARK(evaluateScattered)->Arg(1000)->Arg(8000)->Arg(32767);
BENCHMARK(evaluateScatteredFar)
    ->ArgsProduct({{100, 140, 170, 195, 199, 200, 250}, {1, 2, 3}})
    ->ArgNames({"tenths", "seed"});
BENCHMARK(evaluateRing)->Args({1000, 199})->Args({32767, 199})->ArgNames({"dipoles", "tenths"});
BENCHMARK(evaluateLine)->Arg(57)->Arg(100);
BENCHMARK(evaluateInDirectForm)->Arg(1000);
BENCHMARK_CAPTURE(viewerFrame, moving, 1);
BENCHMARK_CAPTURE(viewerFrame, smoothed_at_rest, 2);

} // namespace
} // namespace lumeno::test

int main(int argc, char* argv[])
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    const auto application = lumeno::test::makeApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
