// The time of a drawn frame of each scene, as the program draws it and drawn whole, beside the time to clear a buffer
// of the window's size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/text.hpp"
#include "platform/store.hpp"
#include "platform/window.hpp"
#include "screens/section.hpp"
#include "shell/frame_loop.hpp"
#include "system/process.hpp"
#include "system/scene_names.hpp"

namespace vesk {
namespace {

/// A screenshot run that never gets to its screenshot: every pass is drawn, and no time is spent waiting.
class Stage {
public:
    explicit Stage(const char* scene)
        : loop_(started({.screenshot = "never", .scene = scene, .capture_frames = 1e18})) {
        // Until the trail and the chart are full, and the demo has synced.
        for (int i = 0; i < 200; ++i) {
            clock_.advance(0.25);
            frame();
        }
    }

    void frame() { loop_.step(); }

private:
    static RunOptions started(RunOptions options) {
        st_erase_all();
        backend_start(options);
        open_offscreen(kWindowWidth, kWindowHeight);
        ui_start();
        return options;
    }

    ManualClock clock_{1'800'000'000};
    FrameLoop loop_;
};

void in_rounds(benchmark::internal::Benchmark* measured) {
    measured->Iterations(500)->Repetitions(9);
}

void clear(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(std::size_t{kWindowWidth} * kWindowHeight);
    for ([[maybe_unused]] auto iteration : state) {
        std::memset(pixels.data(), 0, pixels.size() * sizeof pixels[0]);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("clear");
}
BENCHMARK(clear)->Apply(in_rounds);

/// A frame as the program draws it: only what changed since the frame before reaches the pixels.
void draw(benchmark::State& state) {
    const char* scene = kSceneNames.at(state.range(0));
    Stage stage(scene);
    for ([[maybe_unused]] auto iteration : state) stage.frame();
    state.SetLabel(scene);
}
BENCHMARK(draw)->Apply(in_rounds)->DenseRange(0, kSceneNames.size() - 1);

/// A frame whose every pixel is drawn, as the first one and those after a resize.
void draw_whole(benchmark::State& state) {
    const char* scene = kSceneNames.at(state.range(0));
    Stage stage(scene);
    for ([[maybe_unused]] auto iteration : state) {
        canvas_forget();
        stage.frame();
    }
    state.SetLabel(concat(scene, ", whole"));
}
BENCHMARK(draw_whole)->Apply(in_rounds)->DenseRange(0, kSceneNames.size() - 1);

/// Prints the median of the rounds. The first result is the clear.
class InClears : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const double micros = run.GetAdjustedRealTime() / 1000;
            if (clear_micros_ == 0) clear_micros_ = micros;
            std::printf("%-20s %7.1f us %5.1f clears\n", run.report_label.c_str(), micros, micros / clear_micros_);
        }
    }

private:
    double clear_micros_ = 0;
};

void report_memory_growth() {
    Stage stage("send");
    const auto after_frames = [&stage](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            set_section(static_cast<Section>(i / 100 % SECTIONS.size()));
            stage.frame();
        }
        return resident_megabytes(getpid());
    };
    const double warm = after_frames(10'000);
    std::printf("resident memory grew by %.2f MB over 100,000 frames\n", after_frames(100'000) - warm);
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vesk::InClears reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (benchmark::GetBenchmarkFilter().empty()) vesk::report_memory_growth();
}
