// The built program, with no display.

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <list>
#include <set>

#include "core/text.hpp"
#include "system/process.hpp"
#include "system/scene_names.hpp"
#include "system/virtual_desktop.hpp"

namespace vesk {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// The programs started here inherit this process's environment, so the constructor settles what
// they see: no display to open, and a temporary folder for their data.
class Program : public testing::Test {
protected:
    Program() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("APPDATA", dir.path().c_str(), 1);
    }

    /// Red, green and blue bytes; empty unless the file is an image of the window's size.
    static std::string pixels_of(const std::string& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return "";
        image.format = PNG_FORMAT_RGB;
        // Three bytes a pixel without padding between rows, so a full window takes 1200 * 780 * 3
        // = 2,808,000 bytes.
        std::string rgb(std::size_t{3} * image.width * image.height, '\0');
        const bool whole = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
        return whole && image.width == 1200 && image.height == 780 ? rgb : "";
    }

    TempDir dir;
};

TEST_F(Program, SavesEveryScene) {
    const std::vector<std::string> scenes(kSceneNames.begin(), kSceneNames.end());
    std::list<Process> runs;
    for (const std::string& scene : scenes) {
        // Each run has to replace a file that is already there, not merely create one.
        put(dir / scene, "an older file");
        // All the scenes are rendered side by side. They are waited for in the order they were
        // started, which keeps runs.front() in step with the scene.
        runs.emplace_back(std::vector<std::string>{VESK_PROGRAM, "--screenshot", dir / scene, "--screen=" + scene});
    }

    std::set<std::string> different;
    for (const std::string& scene : scenes) {
        EXPECT_THAT(runs.front().wait(), FieldsAre(0, "saved " + dir / scene + "\n", ""));
        runs.pop_front();
        const std::string rgb = pixels_of(dir / scene);
        // An unreadable or wrongly sized image comes back empty and fails here too.
        EXPECT_EQ(rgb.substr(0, 3), "\x08\x09\x0B") << scene;  // the side panel's colour
        different.insert(rgb);
    }
    // Two scenes that drew the same picture would share one entry in the set.
    EXPECT_EQ(different.size(), scenes.size());
    // Any further entry would be something a run left beside its image.
    EXPECT_EQ(entries_in(dir.path()), std::ssize(scenes));
}

TEST_F(Program, SaysInOneLineWhyItCannotGoOn) {
    const auto one_line = [](const std::string& with) {
        // The pattern must match the whole output, and only its end allows a line break, so a
        // second line fails.
        return MatchesRegex("vesk-wallet: [^\n]*" + with + "[^\n]*\n");
    };
    // Status 1 means that the program could not do what was asked, and 2 that the command line
    // itself was wrong.
    EXPECT_THAT(run({VESK_PROGRAM}), FieldsAre(1, "", one_line("--screenshot")));
    EXPECT_THAT(run({VESK_PROGRAM, "--screenshot", dir / "no/such/folder.png"}),
                FieldsAre(1, "", one_line("No such file")));
    EXPECT_THAT(run({VESK_PROGRAM, "--screen"}), FieldsAre(2, "", one_line("--screen")));
    EXPECT_THAT(run({VESK_PROGRAM, "--screenshot", dir / "x.png", "--peer"}), FieldsAre(2, "", one_line("--peer")));
    // The missing value of --peer has to be noticed before anything is saved.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    EXPECT_THAT(run({VESK_PROGRAM, "--screenshot=x.png", "--frames=x"}), FieldsAre(2, "", one_line("--frames")));
    EXPECT_THAT(run({VESK_PROGRAM, "--help"}), FieldsAre(0, HasSubstr("--data-dir"), ""));
    EXPECT_EQ(run({"scripts/run", "--help"}).out, run({VESK_PROGRAM, "--help"}).out);
}

TEST_F(Program, EndsAtOnceWhenItsDisplayGoesAway) {
    // Given -displayfd 1, Xvfb picks a free display itself and writes its number to standard
    // output.
    std::optional<Process> server(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp"});
    // The line break shows that the number is complete; without waiting for it, display 12 might
    // be read as 1.
    ASSERT_TRUE(eventually([&] { return server->printed_so_far().ends_with('\n'); }));
    setenv("DISPLAY", concat(":", str_trim(server->printed_so_far())).c_str(), 1);
    // Whether the window's teardown then hangs depends on where the loop was, so a few of them try.
    std::list<Process> programs;
    for (int i = 0; i < 6; ++i) {
        programs.emplace_back(std::vector<std::string>{VESK_PROGRAM, "--mock"});
        // With --sync, xdotool waits until the window exists, so the server is not taken away from
        // a program still starting up.
        ASSERT_EQ(run({"xdotool", "search", "--sync", "--pid", std::to_string(programs.back().id())}).status, 0);
    }

    server.reset();
    // The result is not needed, because the loop below kills whatever is still running.
    eventually([&] { return std::ranges::all_of(programs, &Process::has_ended); });
    for (Process& program : programs) {
        // Spinning, it would take a SIGTERM for a click on the window's close box.
        if (!program.has_ended()) kill(program.id(), SIGKILL);
        // A program that had to be killed does not report status 1, so a hang shows up as a
        // failure here instead of blocking the test.
        const Outcome outcome = program.wait();
        EXPECT_EQ(outcome.status, 1) << outcome.err;
    }
}

}  // namespace
}  // namespace vesk
